// Turns wave files, which may be damaged or hostile, into clips for the output device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "audio/clip.h"

namespace quarvent {

// No buffer that decoding a sound makes may be larger than this: not the
// decoder's samples, not the conversion's working buffer, not the clip. That is
// about 12 minutes of 44.1 kHz mono, so players may drop in long sounds of their
// own, while a file that claims more is refused before anything is reserved.
inline constexpr std::size_t kMaxDecodedBytes = 64 * 1024 * 1024;
// Larger files are not read at all; a file this size may just hold a clip at the budget.
inline constexpr std::size_t kMaxWaveFileBytes = kMaxDecodedBytes + 1024 * 1024;

// Reads and decodes a wave file and converts it to `format`. Returns nothing when
// the file is missing, unreadable, not a regular file, too large, truncated, of an
// unsupported kind, would decode beyond kMaxDecodedBytes, holds float samples that
// are not finite numbers, or is otherwise not a sound that can be played; then
// `problem`, when given, says why in a few words.
std::optional<Clip> LoadWaveFile(const std::filesystem::path& path, ClipFormat format,
                                 std::string* problem = nullptr);

// Decodes the bytes of a wave file held in memory, with the same checks.
std::optional<Clip> DecodeWave(std::span<const std::uint8_t> bytes, ClipFormat format,
                               std::string* problem = nullptr);

// Converts 16-bit samples of the layout `from` to `to`; nothing if that fails.
std::optional<Clip> ConvertSamples(std::span<const std::int16_t> samples, ClipFormat from,
                                   ClipFormat to);

}  // namespace quarvent
