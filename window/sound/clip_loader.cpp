// Reads wave files with SDL under size, length and format limits, and converts them.
#include "window/sound/clip_loader.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace quarvent {
namespace {

// Sample layouts outside these bounds are not sounds the game could mean.
constexpr int kMinFrequency = 1000;
constexpr int kMaxFrequency = 384000;
constexpr int kMaxChannels = 8;
// Room for converting the longest allowed clip to any usual device layout.
constexpr std::size_t kMaxConversionBytes = 64 * 1024 * 1024;

struct FileCloser {
  int fd;
  ~FileCloser() { ::close(fd); }
};

// The whole file, or nothing if it is not a regular file of at most kMaxWaveFileBytes.
// O_NONBLOCK keeps a FIFO in place of a wave file from blocking the game on open.
std::optional<std::vector<std::uint8_t>> ReadSmallRegularFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  const FileCloser closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
      static_cast<std::uintmax_t>(info.st_size) > kMaxWaveFileBytes) {
    return std::nullopt;
  }
  // Reads until the end of the file, not the size stat gave: a file that grows
  // meanwhile past the limit is refused too.
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
  std::uint8_t chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > kMaxWaveFileBytes) return std::nullopt;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

bool IsPlausibleLayout(int frequency, int channels) {
  return frequency >= kMinFrequency && frequency <= kMaxFrequency && channels >= 1 &&
         channels <= kMaxChannels;
}

// Whether `bytes` of audio in `layout` play no longer than kMaxClipLength.
bool IsShortEnough(const SDL_AudioSpec& layout, std::uint64_t bytes) {
  const std::uint64_t frameBytes =
      static_cast<std::uint64_t>(SDL_AUDIO_BITSIZE(layout.format) / 8) * layout.channels;
  if (frameBytes == 0) return false;
  const std::uint64_t frames = bytes / frameBytes;
  return frames <= static_cast<std::uint64_t>(layout.freq) * kMaxClipLength.count();
}

std::optional<Clip> Convert(const SDL_AudioSpec& layout, const std::uint8_t* data,
                            std::uint32_t bytes, ClipFormat to) {
  if (!IsPlausibleLayout(layout.freq, layout.channels) ||
      !IsPlausibleLayout(to.frequency, to.channels) || !IsShortEnough(layout, bytes)) {
    return std::nullopt;
  }
  const std::size_t inFrameBytes =
      static_cast<std::size_t>(SDL_AUDIO_BITSIZE(layout.format) / 8) * layout.channels;
  const std::size_t inBytes = bytes / inFrameBytes * inFrameBytes;  // whole frames only
  if (inBytes == 0) return std::nullopt;

  // One pass over the whole clip: SDL_AudioCVT converts in place in a buffer
  // len_mult times the input. (SDL_AudioStream would lose the end of a resampled clip.)
  SDL_AudioCVT cvt{};
  const int needed = SDL_BuildAudioCVT(&cvt, layout.format, layout.channels, layout.freq,
                                       AUDIO_S16SYS, static_cast<Uint8>(to.channels), to.frequency);
  if (needed < 0 || cvt.len_mult <= 0) return std::nullopt;
  const std::size_t bufferBytes = inBytes * static_cast<std::size_t>(cvt.len_mult);
  if (bufferBytes > kMaxConversionBytes) return std::nullopt;
  std::vector<std::uint8_t> buffer(bufferBytes);
  std::memcpy(buffer.data(), data, inBytes);
  std::size_t outBytes = inBytes;
  if (needed == 1) {
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(inBytes);
    if (SDL_ConvertAudio(&cvt) != 0 || cvt.len_cvt <= 0 ||
        static_cast<std::size_t>(cvt.len_cvt) > bufferBytes) {
      return std::nullopt;
    }
    outBytes = static_cast<std::size_t>(cvt.len_cvt);
  }

  const std::size_t outFrameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(to.channels);
  Clip clip;
  clip.format = to;
  clip.samples.resize(outBytes / outFrameBytes * static_cast<std::size_t>(to.channels));
  if (clip.samples.empty()) return std::nullopt;
  std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * sizeof(std::int16_t));
  return clip;
}

struct WaveFreer {
  void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

}  // namespace

std::optional<Clip> LoadWaveFile(const std::filesystem::path& path, ClipFormat format) {
  const auto bytes = ReadSmallRegularFile(path);
  if (!bytes) return std::nullopt;
  return DecodeWave(*bytes, format);
}

std::optional<Clip> DecodeWave(std::span<const std::uint8_t> bytes, ClipFormat format) {
  if (bytes.empty() || bytes.size() > kMaxWaveFileBytes) return std::nullopt;
  // A data chunk shorter than its header claims means the file is damaged.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (source == nullptr) return std::nullopt;
  SDL_AudioSpec layout{};
  Uint8* rawAudio = nullptr;
  Uint32 audioBytes = 0;
  if (SDL_LoadWAV_RW(source, 1, &layout, &rawAudio, &audioBytes) == nullptr) return std::nullopt;
  const std::unique_ptr<Uint8, WaveFreer> audio(rawAudio);
  if (audio == nullptr) return std::nullopt;
  return Convert(layout, audio.get(), audioBytes, format);
}

std::optional<Clip> ConvertSamples(std::span<const std::int16_t> samples, ClipFormat from,
                                   ClipFormat to) {
  if (!IsPlausibleLayout(from.frequency, from.channels) ||
      samples.size() % static_cast<std::size_t>(from.channels) != 0 ||
      samples.size_bytes() > static_cast<std::size_t>(SDL_MAX_SINT32)) {
    return std::nullopt;
  }
  SDL_AudioSpec layout{};
  layout.freq = from.frequency;
  layout.format = AUDIO_S16SYS;
  layout.channels = static_cast<Uint8>(from.channels);
  return Convert(layout, reinterpret_cast<const std::uint8_t*>(samples.data()),
                 static_cast<std::uint32_t>(samples.size_bytes()), to);
}

}  // namespace quarvent
