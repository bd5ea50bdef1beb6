// Loads a countdown digit picture from a Windows bitmap file that may be damaged or hostile.
#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace quarvent {

// A digit picture is a few hundred bytes (14 x 28 pixels); these bounds leave
// room for much finer drawings while keeping a stray huge file from stalling
// every countdown tick or filling the memory.
inline constexpr std::size_t kMaxDigitPictureBytes = 1024 * 1024;
inline constexpr int kMaxDigitPictureSide = 1024;

// The picture in a Windows bitmap file, as Format_RGB32. Nothing when the file
// is not a regular file, cannot be read without waiting, is larger than
// kMaxDigitPictureBytes, is not a bitmap, declares dimensions beyond the bounds
// above, or is cut short.
std::optional<QImage> LoadDigitPicture(const std::filesystem::path& path);

// The same for the bytes of a file held in memory.
std::optional<QImage> DecodeDigitPicture(std::span<const std::uint8_t> bytes);

}  // namespace quarvent
