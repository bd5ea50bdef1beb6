// The canonical 44-byte header, written byte by byte so the host's byte order never matters.
#include "tools/soundgen/wave_writer.h"

#include <fstream>
#include <string_view>

namespace quarvent::soundgen {
namespace {

// One byte at a time, like the numbers: GCC's -Wstringop-overflow at -O2 misjudges the size of
// a range inserted into the reserved vector.
void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
  for (const char c : text) out.push_back(static_cast<std::uint8_t>(c));
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeWave(std::span<const std::int16_t> samples, int sampleRate) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutText(out, "RIFF");
  PutLittleEndian(out, 36 + dataBytes, 4);
  PutText(out, "WAVE");
  PutText(out, "fmt ");
  PutLittleEndian(out, 16, 4);  // size of the format chunk
  PutLittleEndian(out, 1, 2);   // PCM
  PutLittleEndian(out, kChannels, 2);
  PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * kChannels * kBytesPerSample, 4);
  PutLittleEndian(out, kChannels * kBytesPerSample, 2);  // block align
  PutLittleEndian(out, kBytesPerSample * 8, 2);          // bits per sample
  PutText(out, "data");
  PutLittleEndian(out, dataBytes, 4);
  for (const std::int16_t sample : samples) {
    PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
  }
  return out;
}

bool WriteWaveFile(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                   int sampleRate) {
  const std::vector<std::uint8_t> bytes = EncodeWave(samples, sampleRate);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  return static_cast<bool>(file);
}

}  // namespace quarvent::soundgen
