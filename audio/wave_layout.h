// Reads a wave file's chunk structure and format before any decoder sees the file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quarvent {

// Encodings a wave file may hold; SDL decodes all of them.
enum class WaveEncoding : std::uint16_t {
  Pcm = 0x0001,
  MsAdpcm = 0x0002,
  IeeeFloat = 0x0003,
  ALaw = 0x0006,
  MuLaw = 0x0007,
  ImaAdpcm = 0x0011,
};

// What a wave file declares, checked against the bytes that are really there.
struct WaveLayout {
  WaveEncoding encoding = WaveEncoding::Pcm;  // an extensible file's sub-format
  std::uint16_t channels = 0;
  std::uint32_t frequency = 0;
  std::uint16_t bitsPerSample = 0;
  std::uint64_t dataBytes = 0;
  // Upper bounds of what decoding makes of the data: sample frames, and the
  // bytes of the decoder's output (compressed and 24-bit samples grow).
  std::uint64_t maxFrames = 0;
  std::uint64_t maxDecodedBytes = 0;
};

// The layout of a RIFF WAVE file, or nothing when the file is not one or a
// chunk it needs runs past the end of the bytes (a decoder would reserve what
// the chunk claims before finding out). Chunks are walked as SDL walks them:
// from the first after the header, each padded to an even length, the first
// "fmt " and the first "data" chunk counting. `problem` gets a short reason.
std::optional<WaveLayout> ReadWaveLayout(std::span<const std::uint8_t> bytes,
                                         std::string* problem = nullptr);

}  // namespace quarvent
