// Tells whether a raw audio stream holds the samples of a wave file unchanged, in one piece.
//
//   stream_has_wave <stream.raw> <sound.wav>
//
// The stream is what SDL's disk audio driver writes: native 16-bit mono samples at 44.1 kHz,
// the device layout the game asks for. A wave file of that same layout is played without
// conversion, so its samples appear in the stream byte for byte once it has been played.
// Exit status: 0 found, 1 not (yet) found, 2 the files cannot be read or compared.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarvent {
namespace {

constexpr int kFound = 0;
constexpr int kNotFound = 1;
constexpr int kCannotCompare = 2;

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kStreamChannels = 1;
constexpr std::uint32_t kStreamFrequency = 44100;
constexpr std::uint16_t kStreamBits = 16;

std::optional<std::vector<std::uint8_t>> ReadAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t Little32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
         std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

std::uint16_t Little16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool IdAt(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view id) {
  return std::equal(id.begin(), id.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// The samples of a wave file in the stream's layout; an error message otherwise.
struct WaveSamples {
  std::span<const std::uint8_t> data;
  std::string error;
};

WaveSamples SamplesOf(std::span<const std::uint8_t> wave) {
  if (wave.size() < 12 || !IdAt(wave, 0, "RIFF") || !IdAt(wave, 8, "WAVE")) {
    return {{}, "not a RIFF wave file"};
  }
  bool layoutMatches = false;
  bool formatSeen = false;
  std::size_t at = 12;
  while (at + 8 <= wave.size()) {
    const std::uint32_t size = Little32(wave, at + 4);
    const std::size_t body = at + 8;
    if (size > wave.size() - body) return {{}, "a chunk runs past the end of the file"};
    if (IdAt(wave, at, "fmt ") && size >= 16) {
      formatSeen = true;
      layoutMatches = Little16(wave, body) == kPcm && Little16(wave, body + 2) == kStreamChannels &&
                      Little32(wave, body + 4) == kStreamFrequency &&
                      Little16(wave, body + 14) == kStreamBits;
    } else if (IdAt(wave, at, "data")) {
      if (!formatSeen) return {{}, "the data chunk comes before the format chunk"};
      if (!layoutMatches) return {{}, "the samples are not 16-bit mono PCM at 44.1 kHz"};
      if (size == 0) return {{}, "the data chunk is empty"};
      return {wave.subspan(body, size), {}};
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return {{}, "no data chunk"};
}

// Where `needle` first occurs in `haystack` as one piece. Knuth-Morris-Pratt: linear time
// even for the long runs of silence that both a stream and a sound's tail consist of.
std::optional<std::size_t> Find(std::span<const std::int16_t> haystack,
                                std::span<const std::int16_t> needle) {
  // fallback[i]: the length of the longest proper prefix of needle[0..i] that ends at i.
  std::vector<std::size_t> fallback(needle.size(), 0);
  for (std::size_t i = 1, matched = 0; i < needle.size(); ++i) {
    while (matched > 0 && needle[i] != needle[matched]) matched = fallback[matched - 1];
    if (needle[i] == needle[matched]) ++matched;
    fallback[i] = matched;
  }
  for (std::size_t i = 0, matched = 0; i < haystack.size(); ++i) {
    while (matched > 0 && haystack[i] != needle[matched]) matched = fallback[matched - 1];
    if (haystack[i] == needle[matched]) ++matched;
    if (matched == needle.size()) return i + 1 - needle.size();
  }
  return std::nullopt;
}

// Little-endian 16-bit samples; SDL writes the stream in the machine's order, which is
// little-endian on every machine the game is built for.
std::vector<std::int16_t> Samples(std::span<const std::uint8_t> bytes) {
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(Little16(bytes, 2 * i));
  }
  return samples;
}

int Run(const char* streamPath, const char* wavePath) {
  const auto stream = ReadAll(streamPath);
  const auto wave = ReadAll(wavePath);
  if (!stream || !wave) {
    std::fprintf(stderr, "stream_has_wave: cannot read %s\n", !stream ? streamPath : wavePath);
    return kCannotCompare;
  }
  const WaveSamples sound = SamplesOf(*wave);
  if (sound.data.empty()) {
    std::fprintf(stderr, "stream_has_wave: %s: %s\n", wavePath, sound.error.c_str());
    return kCannotCompare;
  }
  const std::optional<std::size_t> found = Find(Samples(*stream), Samples(sound.data));
  if (!found) return kNotFound;
  std::printf("%s plays %.2f s into the stream\n", wavePath,
              static_cast<double>(*found) / (kStreamFrequency * kStreamChannels));
  return kFound;
}

}  // namespace
}  // namespace quarvent

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: stream_has_wave <stream.raw> <sound.wav>\n", stderr);
    return quarvent::kCannotCompare;
  }
  return quarvent::Run(argv[1], argv[2]);
}
