// Opens a drawing without blocking, refuses what cannot be a drawing, and reads at most one
// drawing's bytes.
#include "game/level_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace quarvent {
namespace {

std::string ErrorText(int error) { return std::generic_category().message(error); }

std::string KindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

LevelReading Refused(std::string what) {
  LevelReading reading;
  reading.problems.push_back({0, 0, std::move(what)});
  return reading;
}

std::string TooLarge() {
  return "is larger than a drawing can be (" + std::to_string(kMaxDrawingBytes) +
         " bytes: " + std::to_string(BoardHeight) + " lines of " + std::to_string(BoardWidth) +
         " characters and CRLF)";
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

LevelReading LoadLevelFile(const std::string& path) {
  // Non-blocking, so that a FIFO without a writer cannot hold the game up
  // before the check below refuses it.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return Refused("cannot be opened: " + ErrorText(errno));
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return Refused("cannot be read: " + ErrorText(errno));
  if (!S_ISREG(status.st_mode)) {
    return Refused("is " + KindOfFile(status.st_mode) + ", not a regular file");
  }
  if (status.st_size < 0 || std::size_t(status.st_size) > kMaxDrawingBytes)
    return Refused(TooLarge());

  // The size can change between the check and the reading; one byte more
  // than a drawing can hold tells that it has grown too large.
  std::string text(kMaxDrawingBytes + 1, '\0');
  std::size_t length = 0;
  while (length < text.size()) {
    const ssize_t got = ::read(file.get(), text.data() + length, text.size() - length);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Refused("cannot be read: " + ErrorText(errno));
    if (got == 0) break;
    length += std::size_t(got);
  }
  if (length > kMaxDrawingBytes) return Refused(TooLarge());
  text.resize(length);
  return ReadLevel(text);
}

}  // namespace quarvent
