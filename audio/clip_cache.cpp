// Looks sounds up by name and reloads them when their file changed.
#include "audio/clip_cache.h"

#include <sys/stat.h>

#include <cstdio>

#include "audio/clip_loader.h"
#include "audio/sound_texts.h"

namespace quarvent {

void ClipCache::ReportOnStderr(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
}

ClipCache::FileStamp ClipCache::StampOf(const std::string& fileName) {
  struct stat info {};
  if (fileName.empty() || ::stat(fileName.c_str(), &info) != 0) return {};
  return FileStamp{
      true, info.st_dev, info.st_ino, info.st_size,
      static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec};
}

std::shared_ptr<const Clip> ClipCache::Get(std::string_view fileName) {
  std::string name(fileName);
  const FileStamp stamp = StampOf(name);
  if (const auto found = entries_.find(name);
      found != entries_.end() && found->second.stamp == stamp) {
    return found->second.clip;
  }
  std::shared_ptr<const Clip> clip;
  if (stamp.exists) {
    std::string problem;
    if (auto loaded = LoadWaveFile(name, format_, &problem)) {
      clip = std::make_shared<const Clip>(std::move(*loaded));
    } else if (report_) {
      // The reason is a whole sentence in the player's language (only the words of SDL
      // and the system inside it stay as they come); the line puts it after its own.
      report_(problem.empty() ? SoundText(QUARVENT_TEXT("Sound",
                                                        "Quarvent: Der Klang %1 lässt sich nicht "
                                                        "abspielen; an seiner Stelle klingt der "
                                                        "eingebaute Gong."),
                                          name)
                              : SoundText(QUARVENT_TEXT("Sound",
                                                        "Quarvent: Der Klang %1 lässt sich nicht "
                                                        "abspielen; an seiner Stelle klingt der "
                                                        "eingebaute Gong. %2"),
                                          name, problem));
    }
  }
  entries_.insert_or_assign(std::move(name), Entry{stamp, clip});
  return clip;
}

}  // namespace quarvent
