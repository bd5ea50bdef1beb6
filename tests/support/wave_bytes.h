// Tiny wave files written on the spot, and the raw sample streams SDL's disk driver writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace quarvent::testing {

// The fields of a wave file's header; the defaults describe 16-bit mono PCM at 44.1 kHz.
struct WaveHeader {
  std::uint16_t formatTag = 1;  // PCM
  std::uint16_t channels = 1;
  std::uint32_t frequency = 44100;
  std::uint16_t bitsPerSample = 16;
};

// A complete wave file holding `data` as its data chunk.
std::vector<std::uint8_t> WaveBytes(const WaveHeader& header, std::span<const std::uint8_t> data);
// 16-bit samples as a wave file of the given layout.
std::vector<std::uint8_t> WaveBytes(std::span<const std::int16_t> samples, int frequency = 44100,
                                    int channels = 1);

// A file of native 16-bit samples, as SDL's disk driver writes them.
std::vector<std::int16_t> ReadSamples(const std::filesystem::path& path);

// `count` samples that never repeat within 89 and are never zero, so a stretch of a
// clip is recognised anywhere in a stream; `level` sets sign and size.
std::vector<std::int16_t> Pattern(std::size_t count, int level);

// The rate the test clips are written at, that of the usual device.
inline constexpr int kRate = 44100;
// A pattern as long as `seconds` at kRate.
std::vector<std::int16_t> PatternSeconds(double seconds, int level);

// The samples between the first and the last one that is not silent.
std::vector<std::int16_t> WithoutSilentEnds(const std::vector<std::int16_t>& samples);

}  // namespace quarvent::testing
