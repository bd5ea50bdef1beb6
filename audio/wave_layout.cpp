// A RIFF walk that trusts no length field: each chunk must fit in the file it claims to be in.
#include "audio/wave_layout.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "audio/refusal.h"
#include "audio/sound_texts.h"
#include "files/little_endian.h"

namespace quarvent {
namespace {

constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kFirstChunk = 12;  // after "RIFF", its length and "WAVE"
// With this tag the real encoding sits further inside the fmt block, so ReadWaveLayout reads a
// second tag before it calls KnownEncoding.
constexpr std::uint16_t kExtensible = 0xFFFE;
// The GUID of an extensible file's sub-format ends in these bytes; the first
// two hold the format tag.
constexpr std::array<std::uint8_t, 14> kGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                    0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Does no bounds check itself: the caller must ensure that four bytes exist from `at` on.
bool IsId(std::span<const std::uint8_t> b, std::size_t at, const char* id) {
  return std::memcmp(b.data() + at, id, 4) == 0;
}

// `found` is separate from `length` because a chunk of length zero still counts as present.
struct Chunk {
  std::size_t start = 0;  // of its data, after the header
  std::uint64_t length = 0;
  bool found = false;
};

// The bytes each decoded sample takes in SDL's output: it keeps 8- and 16-bit
// samples, widens 24-bit ones to 32 and decodes compressed ones to 16 bits.
std::uint64_t DecodedSampleBytes(WaveEncoding encoding, std::uint16_t bits) {
  switch (encoding) {
    case WaveEncoding::Pcm:
      // 24-bit samples take 4 bytes instead of 3; the other accepted sizes give 1, 2 or 4.
      return bits == 24 ? 4 : bits / 8u;
    case WaveEncoding::IeeeFloat:
      return 4;
    default:
      return 2;
  }
}

// The most sample frames the data can decode to. ADPCM blocks hold at most two
// samples per byte; the block's own count of samples is trusted no further.
std::uint64_t MaxFrames(const WaveLayout& w, std::uint16_t blockAlign,
                        std::uint16_t samplesPerBlock) {
  // The divisors are non-zero only because ReadWaveLayout refuses zero channels, a zero block size
  // and unsupported bit depths first. For 16-bit stereo PCM, 1000 bytes give 1000 / (2 * 2) = 250
  // frames.
  switch (w.encoding) {
    case WaveEncoding::Pcm:
    case WaveEncoding::IeeeFloat:
      return w.dataBytes / (static_cast<std::uint64_t>(w.channels) * (w.bitsPerSample / 8u));
    case WaveEncoding::ALaw:
    case WaveEncoding::MuLaw:
      return w.dataBytes / w.channels;
    case WaveEncoding::MsAdpcm:
    case WaveEncoding::ImaAdpcm: {
      const std::uint64_t byBits = 2 * w.dataBytes / w.channels + 2;
      // Rounds up, so a partial last block counts as a whole one: 1000 bytes in blocks of 256 make
      // 4 blocks. The larger estimate is returned, since the result is an upper bound.
      const std::uint64_t blocks = (w.dataBytes + blockAlign - 1) / blockAlign;
      return std::max(byBits, blocks * samplesPerBlock);
    }
  }
  return 0;
}

// For PCM this also keeps bits / 8 whole and at least 1, which MaxFrames divides by.
bool SupportedBits(WaveEncoding encoding, std::uint16_t bits) {
  switch (encoding) {
    case WaveEncoding::Pcm:
      return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case WaveEncoding::IeeeFloat:
      return bits == 32;
    case WaveEncoding::ALaw:
    case WaveEncoding::MuLaw:
      return bits == 8;
    case WaveEncoding::MsAdpcm:
    case WaveEncoding::ImaAdpcm:
      return bits == 4;
  }
  return false;
}

// The cast is valid because the cases are exactly the enumerators' values. An extensible tag is
// not among them, so a sub-format that is itself extensible is refused.
std::optional<WaveEncoding> KnownEncoding(std::uint16_t tag) {
  switch (tag) {
    case 0x0001:
    case 0x0002:
    case 0x0003:
    case 0x0006:
    case 0x0007:
    case 0x0011:
      return static_cast<WaveEncoding>(tag);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<WaveLayout> ReadWaveLayout(std::span<const std::uint8_t> bytes,
                                         std::string* problem) {
  // The size test must come first, as the comparisons read up to byte 11.
  if (bytes.size() < kFirstChunk || !IsId(bytes, 0, "RIFF") || !IsId(bytes, 8, "WAVE")) {
    return Refuse(problem,
                  SoundText(QUARVENT_TEXT("Sound", "Die Datei ist keine RIFF-WAVE-Datei.")));
  }

  Chunk format;
  Chunk data;
  std::size_t at = kFirstChunk;
  // The subtraction cannot wrap: `at` starts within the file and only moves on when the next
  // position is no further than its end.
  while (!(format.found && data.found) && bytes.size() - at >= kChunkHeaderBytes) {
    const std::uint64_t length = Le32(bytes, at + 4);
    const std::size_t start = at + kChunkHeaderBytes;
    const std::uint64_t room = bytes.size() - start;
    if (IsId(bytes, at, "fmt ") && !format.found) {
      if (data.found)
        return Refuse(problem,
                      SoundText(QUARVENT_TEXT(
                          "Sound", "Der fmt-Block der Datei steht hinter ihrem data-Block.")));
      // The clamp keeps the later subspan inside the file. A fmt chunk that claims more than the
      // room left also ends the walk below, so such a file is refused for having no data chunk.
      format = {start, std::min<std::uint64_t>(length, room), true};
    } else if (IsId(bytes, at, "data") && !data.found) {
      // SDL reserves the whole claimed length before reading a byte of it.
      if (length > room) {
        return Refuse(problem, SoundText(QUARVENT_TEXT("Sound",
                                                       "Der data-Block der Datei gibt %1 Bytes "
                                                       "an, es folgen aber nur %2."),
                                         std::to_string(length), std::to_string(room)));
      }
      data = {start, length, true};
    }
    // An odd length is followed by a padding byte: data at 20 with length 5 puts the next header
    // at 26. A last chunk without its padding only ends the walk, as it has been recorded by then.
    const std::uint64_t next = start + length + (length & 1);
    if (next > bytes.size()) break;
    at = static_cast<std::size_t>(next);
  }
  if (!format.found)
    return Refuse(problem, SoundText(QUARVENT_TEXT("Sound", "Die Datei hat keinen fmt-Block.")));
  if (!data.found)
    return Refuse(problem, SoundText(QUARVENT_TEXT("Sound", "Die Datei hat keinen data-Block.")));
  // The fixed fields read below reach up to byte 15.
  if (format.length < 16)
    return Refuse(problem,
                  SoundText(QUARVENT_TEXT("Sound", "Der fmt-Block der Datei ist abgeschnitten.")));

  const auto fmt = bytes.subspan(format.start, static_cast<std::size_t>(format.length));
  std::uint16_t tag = Le16(fmt, 0);
  if (tag == kExtensible) {
    // The sub-format takes bytes 24 to 39, hence the minimum of 40; its tail starts at 26, after
    // the tag.
    if (fmt.size() < 40 || Le16(fmt, 16) < 22 ||
        !std::equal(kGuidTail.begin(), kGuidTail.end(), fmt.begin() + 26)) {
      return Refuse(
          problem,
          SoundText(QUARVENT_TEXT(
              "Sound",
              "Die Datei hat ein erweitertes Format, das dieses Spiel nicht lesen kann.")));
    }
    tag = Le16(fmt, 24);
  }
  const auto encoding = KnownEncoding(tag);
  if (!encoding)
    return Refuse(
        problem, SoundText(QUARVENT_TEXT(
                     "Sound", "Die Datei hat eine Kodierung, die dieses Spiel nicht lesen kann.")));

  WaveLayout layout;
  layout.encoding = *encoding;
  layout.channels = Le16(fmt, 2);
  layout.frequency = Le32(fmt, 4);
  const std::uint16_t blockAlign = Le16(fmt, 12);
  layout.bitsPerSample = Le16(fmt, 14);
  layout.dataBytes = data.length;
  if (layout.channels == 0 || layout.frequency == 0 || blockAlign == 0 ||
      !SupportedBits(layout.encoding, layout.bitsPerSample)) {
    return Refuse(problem,
                  SoundText(QUARVENT_TEXT(
                      "Sound", "Die Datei hat ein Format, das dieses Spiel nicht lesen kann.")));
  }
  const bool adpcm =
      layout.encoding == WaveEncoding::MsAdpcm || layout.encoding == WaveEncoding::ImaAdpcm;
  // Without this field the count is 0, and MaxFrames falls back on its estimate from the bytes.
  const std::uint16_t samplesPerBlock = adpcm && fmt.size() >= 20 ? Le16(fmt, 18) : 0;
  layout.maxFrames = MaxFrames(layout, blockAlign, samplesPerBlock);
  // 600 bytes of 24-bit stereo are 100 frames, which decode to 100 * 2 * 4 = 800 bytes.
  layout.maxDecodedBytes = layout.maxFrames * layout.channels *
                           DecodedSampleBytes(layout.encoding, layout.bitsPerSample);
  return layout;
}

}  // namespace quarvent
