// The records file: where it lives, one whole line appended under a lock, its last megabytes read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quarvent::records {

// At most this much of the file's end is read: the last 100,000 or so games.
inline constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;

// $XDG_DATA_HOME/quarvent/records.txt, or ~/.local/share/quarvent/records.txt
// when XDG_DATA_HOME is unset, empty or not absolute. Empty when neither is
// known. The arguments are the two variables' values, or null.
std::string RecordsPath(const char* xdgDataHome, const char* home);
// The same from the environment.
std::string RecordsPathFromEnvironment();

// Appends `line` (one whole line, ending in a newline) with a single write
// under an exclusive advisory lock, creating the file and its folders as
// needed. Never blocks for long: a FIFO, a lock that is not given, a file
// system that refuses. Returns why it failed (the system's words), or nothing.
// A full disk refuses the line whole. A line that was acknowledged is in the
// file whole; only a process killed in the middle of its write can leave the
// start of its line, which stays a damaged line of its own (the next line
// begins after a newline) that readers skip.
std::optional<std::string> AppendLine(const std::string& path, std::string_view line);

// The file's whole lines, at most the last kMaxReadBytes of it. A missing
// file reads as empty; anything else that cannot be read (a directory, a FIFO,
// no permission) reads as empty with a reason.
struct FileText {
  std::string text;           // whole lines only, each ending in a newline
  bool truncatedEnd = false;  // the file ended in a part of a line, which is left out
  bool cutStart = false;      // the file was longer than kMaxReadBytes
  std::optional<std::string> error;
};
FileText ReadRecordsFile(const std::string& path, std::size_t maxBytes = kMaxReadBytes);

}  // namespace quarvent::records
