// Checks a wave file's structure and size, lets SDL decode it, and converts it to the device.
#include "audio/clip_loader.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "audio/refusal.h"
#include "audio/sound_texts.h"
#include "audio/wave_layout.h"
#include "files/regular_file.h"

namespace quarvent {
namespace {

// Sample layouts outside these bounds are not sounds the game could mean.
constexpr int kMinFrequency = 1000;
constexpr int kMaxFrequency = 384000;
constexpr int kMaxChannels = 8;
// Without a change of rate, samples convert one by one, in pieces of this many
// frames, so the conversion's working buffer stays small however long the sound.
constexpr std::size_t kPieceFrames = 16384;

constexpr std::size_t kMiB = 1024 * 1024;

bool IsPlausibleLayout(long long frequency, long long channels) {
  return frequency >= kMinFrequency && frequency <= kMaxFrequency && channels >= 1 &&
         channels <= kMaxChannels;
}

std::string Budget() { return std::to_string(kMaxDecodedBytes / kMiB); }

// Why a file could not be read, in the reader's language; the system's own words for a
// failed open or read stay as the system puts them.
std::string FileReason(const FileRefusal& refusal) {
  switch (refusal.fault) {
    case FileFault::CannotOpen:
      return SoundText(QUARVENT_TEXT("Sound", "Die Datei lässt sich nicht öffnen (%1)."),
                       std::strerror(refusal.errorNumber));
    case FileFault::CannotRead:
      return SoundText(QUARVENT_TEXT("Sound", "Die Datei lässt sich nicht lesen (%1)."),
                       std::strerror(refusal.errorNumber));
    case FileFault::Directory:
      return SoundText(QUARVENT_TEXT("Sound", "Das ist ein Verzeichnis, keine gewöhnliche Datei."));
    case FileFault::TooLarge:
      return SoundText(QUARVENT_TEXT("Sound", "Die Datei ist größer als %1 Bytes."),
                       std::to_string(kMaxWaveFileBytes));
    case FileFault::Fifo:
    case FileFault::Socket:
    case FileFault::Device:
    case FileFault::Special:
    case FileFault::None:
      break;
  }
  return SoundText(QUARVENT_TEXT("Sound", "Das ist keine gewöhnliche Datei."));
}

// Refuses, before any decoder runs, a file whose samples would decode, or whose
// clip would come out, larger than the budget.
bool FitsTheBudget(const WaveLayout& wave, ClipFormat to, std::string* problem) {
  const std::uint64_t outFrames =
      wave.maxFrames * static_cast<std::uint64_t>(to.frequency) / wave.frequency + 1;
  const std::uint64_t outBytes =
      outFrames * static_cast<std::uint64_t>(to.channels) * sizeof(std::int16_t);
  const std::uint64_t largest = std::max(wave.maxDecodedBytes, outBytes);
  if (largest <= kMaxDecodedBytes) return true;
  if (problem != nullptr) {
    *problem = SoundText(QUARVENT_TEXT("Sound",
                                       "Die Datei würde dekodiert %1 MiB belegen, mehr als die "
                                       "%2 MiB, die ein Klang belegen darf."),
                         std::to_string((largest + kMiB - 1) / kMiB), Budget());
  }
  return false;
}

// Float samples go through SDL's converter, which turns a NaN into an integer
// (undefined behaviour) and lets infinities spread through its resampler. Such
// files are refused; finite samples beyond full scale are clipped here already.
bool CleanFloatSamples(const SDL_AudioSpec& layout, std::uint8_t* data, std::size_t bytes) {
  if (!SDL_AUDIO_ISFLOAT(layout.format) || SDL_AUDIO_BITSIZE(layout.format) != 32) return true;
  const bool swap = SDL_AUDIO_ISBIGENDIAN(layout.format) != (SDL_BYTEORDER == SDL_BIG_ENDIAN);
  for (std::size_t at = 0; at + 4 <= bytes; at += 4) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, data + at, 4);
    if (swap) bits = SDL_Swap32(bits);
    float sample = 0;
    std::memcpy(&sample, &bits, 4);
    if (!std::isfinite(sample)) return false;
    sample = std::clamp(sample, -1.0f, 1.0f);
    std::memcpy(&bits, &sample, 4);
    if (swap) bits = SDL_Swap32(bits);
    std::memcpy(data + at, &bits, 4);
  }
  return true;
}

// Runs SDL's conversion over `inBytes` (whole frames) held at the start of
// `buffer`, which has room for len_mult times that. Returns the bytes out.
std::optional<std::size_t> ConvertInPlace(SDL_AudioCVT& cvt, std::uint8_t* buffer,
                                          std::size_t inBytes, std::size_t bufferBytes) {
  if (!cvt.needed) return inBytes;
  cvt.buf = buffer;
  cvt.len = static_cast<int>(inBytes);
  if (SDL_ConvertAudio(&cvt) != 0 || cvt.len_cvt < 0 ||
      static_cast<std::size_t>(cvt.len_cvt) > bufferBytes) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(cvt.len_cvt);
}

std::optional<Clip> Convert(const SDL_AudioSpec& layout, const std::uint8_t* data,
                            std::size_t bytes, ClipFormat to, std::string* problem) {
  if (!IsPlausibleLayout(layout.freq, layout.channels) ||
      !IsPlausibleLayout(to.frequency, to.channels)) {
    return Refuse(
        problem,
        SoundText(QUARVENT_TEXT(
            "Sound", "Die Datei hat eine Abtastrate oder Kanalzahl, die kein Klang hat.")));
  }
  const std::size_t inFrameBytes =
      static_cast<std::size_t>(SDL_AUDIO_BITSIZE(layout.format) / 8) * layout.channels;
  if (inFrameBytes == 0)
    return Refuse(problem,
                  SoundText(QUARVENT_TEXT(
                      "Sound", "Die Datei hat ein Format, das dieses Spiel nicht lesen kann.")));
  const std::size_t inBytes = bytes / inFrameBytes * inFrameBytes;  // whole frames only
  if (inBytes == 0)
    return Refuse(problem,
                  SoundText(QUARVENT_TEXT("Sound", "Die Datei enthält keine Abtastwerte.")));

  // SDL_AudioCVT converts in place in a buffer len_mult times its input.
  // (SDL_AudioStream would lose the end of a resampled clip.)
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, layout.format, layout.channels, layout.freq, AUDIO_S16SYS,
                        static_cast<Uint8>(to.channels), to.frequency) < 0 ||
      cvt.len_mult <= 0) {
    return Refuse(problem,
                  SoundText(QUARVENT_TEXT(
                      "Sound", "Die Datei lässt sich nicht für das Audiogerät umwandeln.")));
  }
  const std::size_t outFrameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(to.channels);
  const bool resampled = layout.freq != to.frequency;
  // A resampler needs the whole clip at once; anything else converts piece by piece.
  const std::size_t pieceBytes =
      resampled ? inBytes : std::min(inBytes, kPieceFrames * inFrameBytes);
  const std::size_t bufferBytes = pieceBytes * static_cast<std::size_t>(cvt.len_mult);
  if (bufferBytes > kMaxDecodedBytes || pieceBytes > static_cast<std::size_t>(SDL_MAX_SINT32)) {
    return Refuse(problem, SoundText(QUARVENT_TEXT("Sound",
                                                   "Die Umwandlung der Datei bräuchte mehr als "
                                                   "die %1 MiB, die ein Klang belegen darf."),
                                     Budget()));
  }
  std::vector<std::uint8_t> buffer(bufferBytes);
  Clip clip;
  clip.format = to;
  if (!resampled)
    clip.samples.reserve(inBytes / inFrameBytes * static_cast<std::size_t>(to.channels));
  for (std::size_t done = 0; done < inBytes; done += pieceBytes) {
    const std::size_t piece = std::min(pieceBytes, inBytes - done);
    std::memcpy(buffer.data(), data + done, piece);
    const auto converted = ConvertInPlace(cvt, buffer.data(), piece, bufferBytes);
    if (!converted)
      return Refuse(problem,
                    SoundText(QUARVENT_TEXT(
                        "Sound", "Die Datei lässt sich nicht für das Audiogerät umwandeln.")));
    const std::size_t usable = *converted / outFrameBytes * outFrameBytes;  // whole frames
    if (clip.samples.size() * sizeof(std::int16_t) + usable > kMaxDecodedBytes) {
      return Refuse(problem, SoundText(QUARVENT_TEXT("Sound",
                                                     "Die Datei würde mehr als die %1 MiB "
                                                     "belegen, die ein Klang belegen darf."),
                                       Budget()));
    }
    if (usable == 0) continue;  // a resampler may make nothing of a very short clip
    const std::size_t had = clip.samples.size();
    clip.samples.resize(had + usable / sizeof(std::int16_t));
    std::memcpy(clip.samples.data() + had, buffer.data(), usable);
  }
  if (clip.samples.empty())
    return Refuse(problem,
                  SoundText(QUARVENT_TEXT("Sound", "Die Datei enthält keine Abtastwerte.")));
  return clip;
}

struct WaveFreer {
  void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

// What SDL decoded, in its own layout.
struct DecodedWave {
  SDL_AudioSpec layout{};
  std::unique_ptr<Uint8, WaveFreer> audio;
  std::size_t bytes = 0;
};

std::optional<DecodedWave> DecodeWithSdl(std::span<const std::uint8_t> bytes, ClipFormat to,
                                         std::string* problem) {
  if (bytes.empty())
    return Refuse(problem, SoundText(QUARVENT_TEXT("Sound", "Die Datei ist leer.")));
  if (bytes.size() > kMaxWaveFileBytes) {
    return Refuse(problem, SoundText(QUARVENT_TEXT("Sound", "Die Datei ist größer als %1 Bytes."),
                                     std::to_string(kMaxWaveFileBytes)));
  }
  // SDL believes the lengths in a file's header and reserves memory for them,
  // so the structure is checked against the real bytes first.
  const auto wave = ReadWaveLayout(bytes, problem);
  if (!wave) return std::nullopt;
  if (!IsPlausibleLayout(wave->frequency, wave->channels) ||
      !IsPlausibleLayout(to.frequency, to.channels)) {
    return Refuse(
        problem,
        SoundText(QUARVENT_TEXT(
            "Sound", "Die Datei hat eine Abtastrate oder Kanalzahl, die kein Klang hat.")));
  }
  if (!FitsTheBudget(*wave, to, problem)) return std::nullopt;

  // SdlSession has told SDL that a data chunk shorter than its header claims means
  // the file is damaged; the chunk walk stops at the first fmt and data chunk, as
  // the check above did.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (source == nullptr) return std::nullopt;
  DecodedWave decoded;
  Uint8* rawAudio = nullptr;
  Uint32 audioBytes = 0;
  if (SDL_LoadWAV_RW(source, 1, &decoded.layout, &rawAudio, &audioBytes) == nullptr) {
    return Refuse(problem,
                  SoundText(QUARVENT_TEXT("Sound", "Die Datei lässt sich nicht dekodieren (%1)."),
                            SDL_GetError()));
  }
  decoded.audio.reset(rawAudio);
  decoded.bytes = audioBytes;
  if (decoded.audio == nullptr || decoded.bytes > kMaxDecodedBytes) {
    return Refuse(problem,
                  SoundText(QUARVENT_TEXT("Sound", "Die Datei lässt sich nicht dekodieren.")));
  }
  if (!CleanFloatSamples(decoded.layout, decoded.audio.get(), decoded.bytes)) {
    return Refuse(
        problem,
        SoundText(QUARVENT_TEXT(
            "Sound",
            "Die Datei enthält Gleitkomma-Abtastwerte, die keine endlichen Zahlen sind.")));
  }
  return decoded;
}

}  // namespace

std::optional<Clip> LoadWaveFile(const std::filesystem::path& path, ClipFormat format,
                                 std::string* problem) {
  std::optional<DecodedWave> decoded;
  {
    // The file's bytes are let go once SDL has decoded them.
    FileRefusal refusal;
    const auto bytes = ReadRegularFile(path, kMaxWaveFileBytes, &refusal);
    if (!bytes) {
      if (problem != nullptr) *problem = FileReason(refusal);
      return std::nullopt;
    }
    decoded = DecodeWithSdl(*bytes, format, problem);
  }
  if (!decoded) return std::nullopt;
  return Convert(decoded->layout, decoded->audio.get(), decoded->bytes, format, problem);
}

std::optional<Clip> DecodeWave(std::span<const std::uint8_t> bytes, ClipFormat format,
                               std::string* problem) {
  const auto decoded = DecodeWithSdl(bytes, format, problem);
  if (!decoded) return std::nullopt;
  return Convert(decoded->layout, decoded->audio.get(), decoded->bytes, format, problem);
}

std::optional<Clip> ConvertSamples(std::span<const std::int16_t> samples, ClipFormat from,
                                   ClipFormat to) {
  if (!IsPlausibleLayout(from.frequency, from.channels) ||
      samples.size() % static_cast<std::size_t>(from.channels) != 0 ||
      samples.size_bytes() > kMaxDecodedBytes) {
    return std::nullopt;
  }
  SDL_AudioSpec layout{};
  layout.freq = from.frequency;
  layout.format = AUDIO_S16SYS;
  layout.channels = static_cast<Uint8>(from.channels);
  return Convert(layout, reinterpret_cast<const std::uint8_t*>(samples.data()),
                 samples.size_bytes(), to, nullptr);
}

}  // namespace quarvent
