// Keeps each decoded sound by file name, so a file is read and converted once.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "audio/clip.h"

namespace quarvent {

class ClipCache {
 public:
  // Receives one line for each file that is there but cannot be played.
  using Reporter = std::function<void(const std::string& line)>;
  // Writes the line to stderr.
  static void ReportOnStderr(const std::string& line);

  explicit ClipCache(ClipFormat format, Reporter report = ReportOnStderr)
      : format_(format), report_(std::move(report)) {}

  // The clip of the wave file `fileName`, relative to the working directory, or
  // nullptr when it cannot be played. A file is read again only after it changed
  // on disk (another size, time stamp or inode), so the answer follows the file
  // while a repeated sound costs one stat call. A file that is there but cannot
  // be played is reported once, with the reason, until it changes.
  std::shared_ptr<const Clip> Get(std::string_view fileName);

 private:
  // What identifies a file's contents without reading it; all zero when there is none.
  struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNanoseconds = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
  };
  struct Entry {
    FileStamp stamp;
    std::shared_ptr<const Clip> clip;
  };
  static FileStamp StampOf(const std::string& fileName);

  ClipFormat format_;
  Reporter report_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace quarvent
