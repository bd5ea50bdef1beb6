// Opens with O_NONBLOCK, insists on a regular file and stops reading at the size limit.
#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quarvent {
namespace {

class FileCloser {
 public:
  explicit FileCloser(int fd) : fd_(fd) {}
  ~FileCloser() { ::close(fd_); }
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;

 private:
  int fd_;
};

std::optional<std::vector<std::uint8_t>> Refuse(FileRefusal* refusal, std::string reason,
                                                FileFault fault, int errorNumber = 0) {
  if (refusal != nullptr) {
    *refusal = {std::move(reason), fault == FileFault::TooLarge, fault, errorNumber};
  }
  return std::nullopt;
}

FileFault FaultOf(mode_t mode) {
  if (S_ISDIR(mode)) return FileFault::Directory;
  if (S_ISFIFO(mode)) return FileFault::Fifo;
  if (S_ISSOCK(mode)) return FileFault::Socket;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileFault::Device;
  return FileFault::Special;
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

std::string TooLarge(std::size_t maxBytes) {
  return "is larger than " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::filesystem::path& path,
                                                         std::size_t maxBytes,
                                                         FileRefusal* refusal) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    return Refuse(refusal, std::string("cannot be opened: ") + std::strerror(error),
                  FileFault::CannotOpen, error);
  }
  const FileCloser closer(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    return Refuse(refusal, std::string("cannot be read: ") + std::strerror(error),
                  FileFault::CannotRead, error);
  }
  if (!S_ISREG(info.st_mode)) {
    return Refuse(refusal, "is " + KindOf(info.st_mode) + ", not a regular file",
                  FaultOf(info.st_mode));
  }
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    return Refuse(refusal, TooLarge(maxBytes), FileFault::TooLarge);
  }
  // Reads until the end of the file rather than trusting the size: a file that
  // grows meanwhile past the limit is refused too, and files that report no
  // size (as some in /proc do) are still read whole.
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      return Refuse(refusal, std::string("cannot be read: ") + std::strerror(error),
                    FileFault::CannotRead, error);
    }
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      return Refuse(refusal, TooLarge(maxBytes), FileFault::TooLarge);
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

}  // namespace quarvent
