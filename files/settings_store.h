// Settings as key=value lines in a file: read with care, written whole or not at all, no waiting.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace quarvent {

// The game writes a few dozen bytes; anything much larger is not its file.
inline constexpr std::size_t kLargestSettingsFile = 64 * 1024;

// Remembered settings, each one line of text: "key=value", the keys grouped
// under "[group]" lines as "group/key" (the INI files Qt's settings wrote, so
// files of earlier versions are read as they are). Values are text and are
// never interpreted here; the caller parses each one itself.
//
// Reading takes only a regular file of at most kLargestSettingsFile bytes,
// without waiting (a FIFO is refused at once); anything else reads as empty.
// Saving writes the whole file to a temporary file beside it and renames it
// over the old one, under the lock file "<file>.lock" that Qt's settings use:
// a lock that cannot be had at once is given up, one left by a process that
// has ended is taken over. The temporary file and the lock's own scratch file
// are named after the process ("<file>.new.<pid>", "<file>.lock.<pid>"); those
// of a process killed while it saved are removed by the next save. Nothing
// but a regular file or nothing at all is replaced: a directory, a FIFO or a
// symbolic link in the file's place is left alone.
class SettingsStore {
 public:
  explicit SettingsStore(std::filesystem::path file);

  const std::filesystem::path& File() const { return file_; }
  // Reads the file again; values set and not yet saved are kept over it.
  void Load();
  std::optional<std::string> Value(std::string_view key) const;
  // Keeps `value` for this run; Save writes it. A value must be one line.
  void Set(std::string key, std::string value);
  // Writes every value set so far, with what the file holds of other keys
  // (another game may have saved since). Nothing when it was written, else
  // why not (the system's words, or that the lock is taken); what was set is
  // then kept for this run and goes in with the next Save.
  std::optional<std::string> Save();

  // The text of `values` as Save writes it; every key and value in it reads
  // back as it is. Keys that no line can give back (a name read as a group or
  // a comment line, the group "General", a line break) are left out, and a
  // value that reading would change (spaces at its ends, quotes around it) is
  // written in quotes.
  static std::string Format(const std::map<std::string, std::string, std::less<>>& values);
  // The values of a file's text; lines that are not "key=value" are skipped.
  static std::map<std::string, std::string, std::less<>> Parse(std::string_view text);

 private:
  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string, std::less<>> unsaved_;
};

}  // namespace quarvent
