// The settings file on POSIX calls: a careful read, a lock file held by flock, a file renamed.
#include "files/settings_store.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "files/regular_file.h"

namespace quarvent {
namespace {

std::string SystemError(int error) { return std::strerror(error); }

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Makes every folder above the file; one that exists already is fine.
void MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    ::mkdir(path.substr(0, slash).c_str(), 0700);
  }
}

std::string HostName() {
  std::array<char, 256> name{};
  if (::gethostname(name.data(), name.size() - 1) != 0) return {};
  return name.data();
}

bool ProcessHasEnded(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

// Closes the descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// A lock file as Qt's QLockFile writes it: the process id, the program's name
// and the host's, a line each.
std::string LockText() { return std::to_string(::getpid()) + "\nquarvent\n" + HostName() + "\n"; }

// Whether the lock file's text names a process of this host that has ended
// (it crashed, or was killed, while it saved).
bool NamesAnEndedProcess(const std::string& text) {
  const std::size_t pidEnd = text.find('\n');
  const std::string pidText = text.substr(0, pidEnd);
  if (pidText.empty() || pidText.size() > 9 ||
      pidText.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const long pid = std::strtol(pidText.c_str(), nullptr, 10);
  if (pid <= 0) return false;
  // The host is the third line: a process of another host sharing this folder
  // cannot be asked whether it lives.
  std::size_t hostStart = pidEnd == std::string::npos ? text.size() : text.find('\n', pidEnd + 1);
  hostStart = hostStart == std::string::npos ? text.size() : hostStart + 1;
  const std::string host = text.substr(hostStart, text.find('\n', hostStart) - hostStart);
  if (!host.empty() && host != HostName()) return false;
  return ProcessHasEnded(static_cast<pid_t>(pid));
}

// Removes the lock file at `path` when it was left by a process that has
// ended. Every holder keeps an flock on its lock file while it saves, so a lock
// whose flock is free is no saver's; holding that flock while the file is
// checked and removed keeps two games that find the same stale lock from both
// taking it over (the second finds the new lock, whose flock is held).
bool TakeOverStaleLock(const std::string& path) {
  const Descriptor lock(
      ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  if (lock.get() < 0) return false;
  struct stat info = {};
  if (::fstat(lock.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) return false;
  std::array<char, 1024> bytes{};
  const ssize_t n = ::pread(lock.get(), bytes.data(), bytes.size(), 0);
  if (n <= 0 || !NamesAnEndedProcess(std::string(bytes.data(), static_cast<std::size_t>(n)))) {
    return false;
  }
  struct stat now = {};
  if (::lstat(path.c_str(), &now) != 0 || now.st_ino != info.st_ino || now.st_dev != info.st_dev) {
    return false;
  }
  return ::unlink(path.c_str()) == 0;
}

// A file of this process's own beside `path`: "<path>.<what>.<pid>". A process
// killed while it saved leaves one behind; the next save removes it.
std::string ScratchName(const std::string& path, std::string_view what) {
  return path + "." + std::string(what) + "." + std::to_string(::getpid());
}

// Removes the scratch files that processes which have ended left beside `path`.
void RemoveLeftScratchFiles(const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + ".";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    if (rest.starts_with("new.")) {
      rest.remove_prefix(4);
    } else if (rest.starts_with("lock.")) {
      rest.remove_prefix(5);
    } else {
      continue;
    }
    if (rest.empty() || rest.size() > 9 || rest.find_first_not_of("0123456789") != rest.npos) {
      continue;
    }
    if (ProcessHasEnded(static_cast<pid_t>(std::strtol(std::string(rest).c_str(), nullptr, 10)))) {
      ::unlink(entry.path().c_str());
    }
  }
}

// The lock file "<file>.lock", taken at once or not at all; removed when it goes out of scope.
// It appears whole (its text is written to a scratch file first and linked into
// place), so a lock file never lacks the process that holds it, and its holder
// keeps an flock on it until it is removed.
class LockFile {
 public:
  explicit LockFile(const std::string& file) : path_(file + ".lock") {
    const std::string scratch = ScratchName(file, "lock");
    ::unlink(scratch.c_str());
    fd_ = ::open(scratch.c_str(),
                 O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd_ < 0) {
      error_ = SystemError(errno);
      TakeOverStaleLock(path_);
      return;
    }
    const std::string text = LockText();
    const ssize_t written = ::write(fd_, text.data(), text.size());
    if (written != static_cast<ssize_t>(text.size())) {
      error_ = SystemError(written < 0 ? errno : ENOSPC);
    } else if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      error_ = SystemError(errno);
    }
    // With no room for a lock of our own (a full disk), a lock that a killed game left is
    // still taken away: the save fails now, but the next one with room finds the place free.
    if (!error_.empty()) TakeOverStaleLock(path_);
    for (int attempt = 0; attempt < 2 && error_.empty() && !held_; ++attempt) {
      if (::link(scratch.c_str(), path_.c_str()) == 0) {
        held_ = true;
      } else if (errno == EEXIST && attempt == 0 && TakeOverStaleLock(path_)) {
        continue;  // taken over: its process will never remove it
      } else {
        error_ = errno == EEXIST ? SystemError(EWOULDBLOCK) : SystemError(errno);
      }
    }
    ::unlink(scratch.c_str());
  }
  ~LockFile() {
    if (held_) ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
  }
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;
  bool Held() const { return held_; }
  const std::string& Error() const { return error_; }

 private:
  std::string path_;
  int fd_ = -1;
  bool held_ = false;
  std::string error_;
};

// The file's place holds nothing, or a regular file that may be replaced.
std::optional<std::string> Replaceable(const std::string& path) {
  struct stat info = {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return SystemError(errno);
  }
  if (S_ISREG(info.st_mode)) return std::nullopt;
  if (S_ISDIR(info.st_mode)) return SystemError(EISDIR);
  if (S_ISLNK(info.st_mode)) return SystemError(ELOOP);
  return SystemError(EINVAL);
}

// Writes `text` to a new file beside `path` and renames it over `path`: a
// reader sees the old file or the new one, never a part of either.
std::optional<std::string> WriteWhole(const std::string& path, const std::string& text) {
  const std::string temporary = ScratchName(path, "new");
  ::unlink(temporary.c_str());
  const int fd = ::open(temporary.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
  if (fd < 0) return SystemError(errno);
  std::optional<std::string> error;
  std::size_t done = 0;
  while (!error && done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = SystemError(n < 0 ? errno : ENOSPC);
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  // A file system that reports a full disk only when the data reaches it.
  if (!error && ::fsync(fd) != 0) error = SystemError(errno);
  if (::close(fd) != 0 && !error) error = SystemError(errno);
  if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = SystemError(errno);
  if (error) ::unlink(temporary.c_str());
  return error;
}

std::map<std::string, std::string, std::less<>> ReadValues(const std::filesystem::path& file) {
  const std::optional<std::vector<std::uint8_t>> bytes =
      ReadRegularFile(file, kLargestSettingsFile);
  if (!bytes) return {};
  return SettingsStore::Parse(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

std::map<std::string, std::string, std::less<>> SettingsStore::Parse(std::string_view text) {
  std::map<std::string, std::string, std::less<>> values;
  std::string group;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trimmed(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      // A broken group line puts the keys after it in no group anyone asks for.
      group = line.back() == ']' ? std::string(Trimmed(line.substr(1, line.size() - 2))) : "\n";
      if (group == "General") group.clear();
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = Trimmed(line.substr(0, equals));
    std::string_view value = Trimmed(line.substr(equals + 1));
    if (key.empty()) continue;
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    values[group.empty() ? std::string(key) : group + "/" + std::string(key)] = std::string(value);
  }
  return values;
}

namespace {

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

// Whether "name=value" under "[group]" (or before any group) reads back as this group and
// name: a file read from outside may hold keys that no line can give again (one read as "[x"
// would start a group, and the keys after it would land there).
bool Writable(std::optional<std::string_view> group, std::string_view name) {
  const auto plain = [](std::string_view part) {
    return !part.empty() && Trimmed(part) == part && !HasLineBreak(part);
  };
  if (!plain(name) || name.find('=') != name.npos ||
      std::string_view("[;#").find(name.front()) != std::string_view::npos) {
    return false;
  }
  return !group || (plain(*group) && *group != "General");
}

// A value as a line holds it: in quotes when reading would otherwise change it (spaces at its
// ends, quotes around it, a carriage return).
std::string Quoted(const std::string& value) {
  const bool changes = Trimmed(value) != value || value.find('\r') != std::string::npos ||
                       (value.size() >= 2 && value.front() == '"' && value.back() == '"');
  return changes ? "\"" + value + "\"" : value;
}

}  // namespace

std::string SettingsStore::Format(const std::map<std::string, std::string, std::less<>>& values) {
  std::string text;
  // Keys of no group first, then each group under its own line.
  for (const auto& [key, value] : values) {
    if (key.find('/') == std::string::npos && Writable(std::nullopt, key) &&
        value.find('\n') == std::string::npos) {
      text += key + "=" + Quoted(value) + "\n";
    }
  }
  std::string_view group;
  for (const auto& [key, value] : values) {
    const std::size_t slash = key.find('/');
    if (slash == std::string::npos) continue;
    const std::string_view keyGroup = std::string_view(key).substr(0, slash);
    const std::string_view name = std::string_view(key).substr(slash + 1);
    if (!Writable(keyGroup, name) || value.find('\n') != std::string::npos) continue;
    if (keyGroup != group) {
      group = keyGroup;
      text += (text.empty() ? "[" : "\n[") + std::string(group) + "]\n";
    }
    text += std::string(name) + "=" + Quoted(value) + "\n";
  }
  return text;
}

void SettingsStore::Load() {
  std::map<std::string, std::string, std::less<>> read = ReadValues(file_);
  for (const std::string& key : unsaved_) read[key] = values_[key];
  values_ = std::move(read);
}

std::optional<std::string> SettingsStore::Value(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void SettingsStore::Set(std::string key, std::string value) {
  // One line each: a line break would make a key of its own.
  std::erase_if(value, [](char c) { return c == '\n' || c == '\r'; });
  values_[key] = std::move(value);
  unsaved_.insert(std::move(key));
}

std::optional<std::string> SettingsStore::Save() {
  const std::string path = file_.string();
  MakeFolders(path);
  if (std::optional<std::string> refused = Replaceable(path)) return refused;
  // First, as they may be what fills the disk.
  RemoveLeftScratchFiles(file_);
  const LockFile lock(path);
  if (!lock.Held()) return path + ".lock: " + lock.Error();
  // Under the lock: what another game saved meanwhile stays, with ours over it.
  std::map<std::string, std::string, std::less<>> merged = ReadValues(file_);
  for (const std::string& key : unsaved_) merged[key] = values_[key];
  if (std::optional<std::string> error = WriteWhole(path, Format(merged))) return error;
  values_ = std::move(merged);
  unsaved_.clear();
  return std::nullopt;
}

}  // namespace quarvent
