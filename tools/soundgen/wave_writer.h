// Writes 16-bit PCM mono wave files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace quarvent::soundgen {

// The complete file: a 44-byte RIFF header and the little-endian samples.
std::vector<std::uint8_t> EncodeWave(std::span<const std::int16_t> samples, int sampleRate);
// Returns false if the file could not be written completely.
bool WriteWaveFile(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                   int sampleRate);

}  // namespace quarvent::soundgen
