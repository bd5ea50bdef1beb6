// The records file on POSIX calls: O_APPEND and flock for writers, a bounded read of the end.
#include "records/records_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace quarvent::records {
namespace {

constexpr std::string_view kFolder = "/quarvent";
constexpr std::string_view kFileName = "/records.txt";
// Another game holds the lock only for one write; a lock held longer than
// this belongs to something else, and the line goes in without it (a single
// O_APPEND write still lands whole).
constexpr int kLockTries = 200;
constexpr std::chrono::milliseconds kLockPause{1};

std::string SystemError(int error) { return std::strerror(error); }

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

// Makes every folder above the file; one that exists already is fine.
void MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    ::mkdir(path.substr(0, slash).c_str(), 0700);
  }
}

bool Lock(int fd) {
  for (int i = 0; i < kLockTries; ++i) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    std::this_thread::sleep_for(kLockPause);
  }
  return false;
}

}  // namespace

std::string RecordsPath(const char* xdgDataHome, const char* home) {
  std::string folder;
  if (xdgDataHome && xdgDataHome[0] == '/') {
    folder = xdgDataHome;
  } else if (home && home[0] == '/') {
    folder = std::string(home) + "/.local/share";
  } else {
    return {};
  }
  return folder + std::string(kFolder) + std::string(kFileName);
}

std::string RecordsPathFromEnvironment() {
  return RecordsPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::optional<std::string> AppendLine(const std::string& path, std::string_view line) {
  MakeFolders(path);
  // O_NONBLOCK: a FIFO without a reader is refused at once instead of waiting.
  const Descriptor file(
      ::open(path.c_str(),
             O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW, 0644));
  if (file.get() < 0) return SystemError(errno);
  struct stat info = {};
  if (::fstat(file.get(), &info) != 0) return SystemError(errno);
  if (!S_ISREG(info.st_mode)) return SystemError(EINVAL);
  Lock(file.get());  // released when the file closes
  // A last line cut short (a crash, a full disk) stays a damaged line of its
  // own instead of spoiling this one.
  std::string text;
  char last = '\n';
  if (::fstat(file.get(), &info) != 0) return SystemError(errno);
  if (info.st_size > 0 && ::pread(file.get(), &last, 1, info.st_size - 1) == 1 && last != '\n') {
    text = "\n";
  }
  text += line;
  // Room for the whole line is taken before any of it is written, so that a full disk refuses
  // the line whole instead of cutting it (file systems without fallocate go on to the write,
  // whose part is taken back below).
  int reserved = 0;
  do {
    reserved =
        ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, info.st_size, static_cast<off_t>(text.size()));
  } while (reserved != 0 && errno == EINTR);
  if (reserved != 0 && errno != EOPNOTSUPP && errno != ENOSYS) return SystemError(errno);
  ssize_t written = -1;
  do {
    written = ::write(file.get(), text.data(), text.size());
  } while (written < 0 && errno == EINTR);
  if (written < 0) return SystemError(errno);
  if (static_cast<std::size_t>(written) != text.size()) {
    // A full disk took part of the line: when nobody wrote after it (under the
    // lock nobody can), the part is taken back and the file ends as it did.
    const off_t end = ::lseek(file.get(), 0, SEEK_CUR);
    struct stat now = {};
    if (end >= written && ::fstat(file.get(), &now) == 0 && now.st_size == end) {
      [[maybe_unused]] const int undone = ::ftruncate(file.get(), end - written);
    }
    return SystemError(ENOSPC);
  }
  return std::nullopt;
}

FileText ReadRecordsFile(const std::string& path, std::size_t maxBytes) {
  FileText result;
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) {
    if (errno != ENOENT) result.error = SystemError(errno);
    return result;
  }
  struct stat info = {};
  if (::fstat(file.get(), &info) != 0) {
    result.error = SystemError(errno);
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.error = SystemError(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    return result;
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  // One byte more than the bound when the file is longer: a newline there
  // tells that the window starts with a whole line.
  const std::size_t start = size > maxBytes ? size - maxBytes - 1 : 0;
  result.cutStart = start > 0;
  // The size may change while reading (a game appending): what is read is
  // never more than the bound.
  result.text.resize(size - start);
  std::size_t got = 0;
  while (got < result.text.size()) {
    const ssize_t n = ::pread(file.get(), result.text.data() + got, result.text.size() - got,
                              static_cast<off_t>(start + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.error = SystemError(errno);
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  result.text.resize(got);
  // A line cut by the start of the window is not a whole line; nor is the
  // part after the last newline.
  if (result.cutStart) {
    const std::size_t firstNewline = result.text.find('\n');
    result.text.erase(0, firstNewline == std::string::npos ? result.text.size() : firstNewline + 1);
  }
  const std::size_t lastNewline = result.text.rfind('\n');
  const std::size_t whole = lastNewline == std::string::npos ? 0 : lastNewline + 1;
  result.truncatedEnd = whole < result.text.size();
  result.text.resize(whole);
  return result;
}

}  // namespace quarvent::records
