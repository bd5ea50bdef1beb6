// Wave files and sample streams for the tests.
#include "tests/support/wave_bytes.h"

#include <algorithm>
#include <string_view>

#include "tests/support/little_endian_writer.h"
#include "tests/support/temp_dir.h"

namespace quarvent::testing {

std::vector<std::uint8_t> WaveBytes(const WaveHeader& header, std::span<const std::uint8_t> data) {
  // Bits are rounded up to whole bytes: 12 bits take 2 bytes, so a stereo frame takes 4.
  const std::uint32_t blockAlign = header.channels * ((header.bitsPerSample + 7u) / 8u);
  std::vector<std::uint8_t> out;
  PutText(out, "RIFF");
  // Counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for the
  // data chunk's header. With 100 data bytes it holds 136, and the file is 144 long.
  PutLittleEndian(out, static_cast<std::uint32_t>(36 + data.size()), 4);
  PutText(out, "WAVEfmt ");
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, header.formatTag, 2);
  PutLittleEndian(out, header.channels, 2);
  PutLittleEndian(out, header.frequency, 4);
  // Bytes per second: 88200 for the default header.
  PutLittleEndian(out, header.frequency * blockAlign, 4);
  PutLittleEndian(out, blockAlign, 2);
  PutLittleEndian(out, header.bitsPerSample, 2);
  PutText(out, "data");
  PutLittleEndian(out, static_cast<std::uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

std::vector<std::uint8_t> WaveBytes(std::span<const std::int16_t> samples, int frequency,
                                    int channels) {
  std::vector<std::uint8_t> data;
  for (const std::int16_t sample : samples)
    PutLittleEndian(data, static_cast<std::uint16_t>(sample), 2);
  WaveHeader header;
  header.channels = static_cast<std::uint16_t>(channels);
  header.frequency = static_cast<std::uint32_t>(frequency);
  // bitsPerSample keeps its default of 16, matching the two bytes written per sample.
  return WaveBytes(header, data);
}

std::vector<std::int16_t> ReadSamples(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = ReadFile(path);
  // The division drops an odd last byte: 5 bytes give 2 samples, and only 4 bytes are copied.
  std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
  std::copy_n(bytes.begin(), samples.size() * sizeof(std::int16_t),
              reinterpret_cast<std::uint8_t*>(samples.data()));
  return samples;
}

std::vector<std::int16_t> PatternSeconds(double seconds, int level) {
  return Pattern(static_cast<std::size_t>(seconds * kRate), level);
}

std::vector<std::int16_t> Pattern(std::size_t count, int level) {
  std::vector<std::int16_t> samples(count);
  // The ramp runs away from zero, so no sample crosses it: level 1000 gives 1000 to 1616, level
  // -1000 gives -1000 to -1616. A level of 0 would make every 89th sample silent, and a size above
  // 32151 would not fit 16 bits.
  const int sign = level < 0 ? -1 : 1;
  for (std::size_t i = 0; i < count; ++i) {
    samples[i] = static_cast<std::int16_t>(level + sign * static_cast<int>(i % 89) * 7);
  }
  return samples;
}

std::vector<std::int16_t> WithoutSilentEnds(const std::vector<std::int16_t>& samples) {
  const auto first = std::find_if(samples.begin(), samples.end(), [](auto s) { return s != 0; });
  const auto last = std::find_if(samples.rbegin(), samples.rend(), [](auto s) { return s != 0; });
  // With nothing but silence, last.base() is the beginning while first is the end, a reversed
  // range, so this must return first.
  if (first == samples.end()) return {};
  // base() points just past the last sounding sample, and zeros between stay: 0 5 0 6 0 becomes 5
  // 0 6.
  return std::vector<std::int16_t>(first, last.base());
}

}  // namespace quarvent::testing
