// Reads a whole file that may be damaged, huge, a FIFO or a device: bounded and without blocking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quarvent {

// The contents of `path`, or nothing when it is not a regular file (a folder, a
// FIFO, a device, a symbolic link loop), cannot be opened or read, or holds more
// than `maxBytes`. The open never waits: a FIFO in place of a file is refused at
// once instead of blocking until some writer turns up. When `problem` is given,
// a refusal leaves a short reason there ("is a named pipe, not a file").
std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::filesystem::path& path,
                                                         std::size_t maxBytes,
                                                         std::string* problem = nullptr);

}  // namespace quarvent
