// Turns wave files, which may be damaged or hostile, into clips for the output device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "window/sound/clip.h"

namespace quarvent {

// Larger files are not read at all: the game's sounds are a few hundred kilobytes.
inline constexpr std::size_t kMaxWaveFileBytes = 4 * 1024 * 1024;
// Longer sounds are refused, which also bounds the memory a decoded clip takes.
inline constexpr std::chrono::seconds kMaxClipLength{30};

// Reads and decodes a wave file and converts it to `format`. Returns nothing when
// the file is missing, unreadable, not a regular file, too large, truncated, of an
// unsupported kind or otherwise not a sound that can be played.
std::optional<Clip> LoadWaveFile(const std::filesystem::path& path, ClipFormat format);

// Decodes the bytes of a wave file held in memory, with the same checks.
std::optional<Clip> DecodeWave(std::span<const std::uint8_t> bytes, ClipFormat format);

// Converts 16-bit samples of the layout `from` to `to`; nothing if that fails.
std::optional<Clip> ConvertSamples(std::span<const std::int16_t> samples, ClipFormat from,
                                   ClipFormat to);

}  // namespace quarvent
