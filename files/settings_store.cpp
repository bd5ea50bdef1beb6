// The settings file on POSIX calls: a careful read, an O_EXCL lock file, a temporary file renamed.
#include "files/settings_store.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// A lock file as Qt's QLockFile writes it: the process id, the program's name
// and the host's, a line each.
std::string LockText() { return std::to_string(::getpid()) + "\nquarvent\n" + HostName() + "\n"; }

// Whether the lock file at `path` was left by a process of this host that has
// ended (it crashed, or was killed, while it saved). Only a regular file can be
// one; a directory, say, is something else's and is never taken over.
bool LeftByAnEndedProcess(const std::string& path) {
  FileRefusal refusal;
  const std::optional<std::vector<std::uint8_t>> bytes = ReadRegularFile(path, 1024, &refusal);
  if (!bytes) return false;
  const std::string text(bytes->begin(), bytes->end());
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
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The lock file, taken at once or not at all; removed when it goes out of scope.
class LockFile {
 public:
  explicit LockFile(std::string path) : path_(std::move(path)) {
    for (int attempt = 0; attempt < 2 && !held_; ++attempt) {
      const int fd = ::open(
          path_.c_str(),
          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
      if (fd >= 0) {
        const std::string text = LockText();
        [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
        ::close(fd);
        held_ = true;
      } else if (errno == EEXIST && attempt == 0 && LeftByAnEndedProcess(path_)) {
        ::unlink(path_.c_str());  // taken over: its process will never remove it
      } else {
        error_ = errno == EEXIST ? SystemError(EWOULDBLOCK) : SystemError(errno);
        return;
      }
    }
  }
  ~LockFile() {
    if (held_) ::unlink(path_.c_str());
  }
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;
  bool Held() const { return held_; }
  const std::string& Error() const { return error_; }

 private:
  std::string path_;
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
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return SystemError(errno);
  std::optional<std::string> error;
  ::fchmod(fd, 0644);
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

std::string SettingsStore::Format(const std::map<std::string, std::string, std::less<>>& values) {
  std::string text;
  // Keys of no group first, then each group under its own line.
  for (const auto& [key, value] : values) {
    if (key.find('/') == std::string::npos) text += key + "=" + value + "\n";
  }
  std::string_view group;
  for (const auto& [key, value] : values) {
    const std::size_t slash = key.find('/');
    if (slash == std::string::npos) continue;
    const std::string_view keyGroup = std::string_view(key).substr(0, slash);
    if (keyGroup != group) {
      group = keyGroup;
      text += (text.empty() ? "[" : "\n[") + std::string(group) + "]\n";
    }
    text += key.substr(slash + 1) + "=" + value + "\n";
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
  const LockFile lock(path + ".lock");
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
