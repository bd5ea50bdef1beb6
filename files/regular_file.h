// Reads a whole file that may be damaged, huge, a FIFO or a device: bounded and without blocking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quarvent {

// Why a file was refused: a short reason that follows the file's name
// ("is a FIFO, not a regular file"), and whether it was only too large, so that
// a caller can say what its limit means.
// `fault` and `errorNumber` say the same for callers that word it themselves.
enum class FileFault {
  None,
  CannotOpen,
  CannotRead,
  Directory,
  Fifo,
  Socket,
  Device,
  Special,
  TooLarge
};
struct FileRefusal {
  std::string reason;
  bool tooLarge = false;
  FileFault fault = FileFault::None;
  int errorNumber = 0;  // errno of a failed open or read
};

// The contents of `path`, or nothing when it is not a regular file (a directory,
// a FIFO, a device, a symbolic link loop), cannot be opened or read, or holds
// more than `maxBytes`. The open never waits: a FIFO in place of a file is
// refused at once instead of blocking until some writer turns up. When
// `refusal` is given, a refused file leaves its reason there.
std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::filesystem::path& path,
                                                         std::size_t maxBytes,
                                                         FileRefusal* refusal = nullptr);

}  // namespace quarvent
