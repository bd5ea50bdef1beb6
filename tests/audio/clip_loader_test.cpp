// Wave files become clips in the device's layout; damaged or hostile ones are refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "audio/clip_loader.h"
#include "sdl/sdl_session.h"
#include "tests/support/wave_bytes.h"

namespace quarvent {
namespace {

using testing::Pattern;
using testing::TempDir;
using testing::WaveBytes;
using testing::WaveHeader;
using testing::WriteFile;

constexpr ClipFormat kMono44k{44100, 1};

TEST(ClipLoader, KeepsSamplesThatAlreadyHaveTheDeviceLayout) {
  const SdlSession sdl;  // SDL as the program sets it up
  const TempDir dir;
  const auto samples = Pattern(1000, 3000);
  WriteFile(dir.Path() / "a.wav", WaveBytes(samples));

  const auto clip = LoadWaveFile(dir.Path() / "a.wav", kMono44k);
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(clip->format, kMono44k);
  EXPECT_EQ(clip->samples, samples);
}

TEST(ClipLoader, ConvertsRateChannelsAndSampleSizeToTheDevice) {
  const SdlSession sdl;  // SDL as the program sets it up
  // A steady level in, a steady level out: only the layout may change.
  struct Case {
    const char* what;
    WaveHeader header;
    std::vector<std::uint8_t> frame;  // one frame of the file, repeated
    ClipFormat device;
    int expectedLevel;
  };
  const std::vector<Case> cases = {
      {"half rate", {1, 1, 22050, 16}, {0x40, 0x1F}, {44100, 1}, 8000},
      {"stereo to mono", {1, 2, 44100, 16}, {0x40, 0x1F, 0x40, 0x1F}, {44100, 1}, 8000},
      {"mono to stereo at 48 kHz", {1, 1, 48000, 16}, {0x40, 0x1F}, {44100, 2}, 8000},
      {"unsigned 8-bit", {1, 1, 11025, 8}, {192}, {44100, 1}, 16384},
  };
  constexpr double kSeconds = 0.2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> data;
    const auto frames = static_cast<std::size_t>(c.header.frequency * kSeconds);
    for (std::size_t i = 0; i < frames; ++i)
      data.insert(data.end(), c.frame.begin(), c.frame.end());

    const auto clip = DecodeWave(WaveBytes(c.header, data), c.device);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->format, c.device);
    const double expectedFrames = c.device.frequency * kSeconds;
    EXPECT_NEAR(static_cast<double>(clip->Frames()), expectedFrames, expectedFrames * 0.02);
    const std::size_t middle = clip->Frames() / 2 * static_cast<std::size_t>(c.device.channels);
    for (int channel = 0; channel < c.device.channels; ++channel) {
      EXPECT_NEAR(clip->samples[middle + static_cast<std::size_t>(channel)], c.expectedLevel,
                  c.expectedLevel * 0.02);
    }
  }
}

// A valid wave file of `seconds` with 16-bit samples of the given layout.
std::vector<std::uint8_t> SilentWave(double seconds, std::uint32_t frequency,
                                     std::uint16_t channels, std::uint16_t bits = 16) {
  WaveHeader header;
  header.frequency = frequency;
  header.channels = channels;
  header.bitsPerSample = bits;
  const auto frames = static_cast<std::size_t>(seconds * frequency);
  const std::vector<std::uint8_t> data(frames * channels * (bits / 8u), bits == 8 ? 128 : 0);
  return WaveBytes(header, data);
}

TEST(ClipLoader, RefusesFilesThatCannotBePlayed) {
  const SdlSession sdl;  // SDL as the program sets it up
  const TempDir dir;
  const auto write = [&](std::vector<std::uint8_t> bytes) {
    return
        [&dir, bytes](const std::filesystem::path& path) { WriteFile(dir.Path() / path, bytes); };
  };
  const auto valid = WaveBytes(Pattern(500, 2000));
  auto overstated = valid;
  overstated[41] = static_cast<std::uint8_t>(overstated[41] + 1);  // data chunk size + 256
  WaveHeader mp3;
  mp3.formatTag = 0x55;
  WaveHeader noChannels;
  noChannels.channels = 0;
  WaveHeader absurdRate;
  absurdRate.frequency = 4'000'000'000u;

  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
  };
  const std::vector<Case> cases = {
      {"missing", [](const auto&) {}},
      {"empty", write({})},
      {"a directory", [&](const auto& p) { std::filesystem::create_directory(dir.Path() / p); }},
      {"a named pipe",
       [&](const auto& p) { ASSERT_EQ(::mkfifo((dir.Path() / p).c_str(), 0600), 0); }},
      {"text", write({'n', 'o', ' ', 's', 'o', 'u', 'n', 'd'})},
      {"no samples", write(WaveBytes(WaveHeader{}, {}))},
      {"data chunk shorter than stated", write(overstated)},
      {"compressed as MP3", write(WaveBytes(mp3, std::vector<std::uint8_t>(1000, 7)))},
      {"no channels", write(WaveBytes(noChannels, std::vector<std::uint8_t>(1000, 7)))},
      {"absurd sample rate", write(WaveBytes(absurdRate, std::vector<std::uint8_t>(1000, 7)))},
      // 800 s at 1 kHz is a small file, but 67 MiB once converted to 44.1 kHz.
      {"decoding beyond the budget", write(SilentWave(800.0, 1000, 1, 8))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path path = dir.Path() / (std::string(c.what) + ".wav");
    c.make(path.filename());
    EXPECT_FALSE(LoadWaveFile(path, kMono44k).has_value());
  }
}

TEST(ClipLoader, RefusesAFileItMayNotRead) {
  const SdlSession sdl;  // SDL as the program sets it up
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const TempDir dir;
  const auto path = dir.Path() / "locked.wav";
  WriteFile(path, WaveBytes(Pattern(100, 1000)));
  std::filesystem::permissions(path, std::filesystem::perms::none);
  EXPECT_FALSE(LoadWaveFile(path, kMono44k).has_value());
}

TEST(ClipLoader, RefusesEveryTruncationOfAValidFile) {
  const SdlSession sdl;  // SDL as the program sets it up
  const auto valid = WaveBytes(Pattern(64, 1000));
  ASSERT_TRUE(DecodeWave(valid, kMono44k).has_value());
  for (std::size_t length = 0; length < valid.size(); ++length) {
    EXPECT_FALSE(DecodeWave(std::span(valid).first(length), kMono44k).has_value()) << length;
  }
}

// Deterministic pseudo-random numbers for the garbling below.
class Scrambler {
 public:
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

 private:
  std::uint32_t state_ = 0x2545F491u;
};

TEST(ClipLoader, SurvivesGarbledHeadersOfEveryEncoding) {
  const SdlSession sdl;  // SDL as the program sets it up
  // Header fields are rewritten at random, with the encodings SDL can decode
  // (PCM, ADPCM, float, A-law, mu-law, extensible) among the format tags.
  constexpr std::uint16_t kFormatTags[] = {1, 2, 3, 6, 7, 0x11, 0xFFFE};
  Scrambler random;
  std::vector<std::uint8_t> data(2000);
  for (auto& byte : data) byte = static_cast<std::uint8_t>(random.Next());
  const auto valid = WaveBytes(WaveHeader{}, data);

  int accepted = 0;
  for (int round = 0; round < 4000; ++round) {
    auto bytes = valid;
    const std::uint16_t tag = kFormatTags[random.Next() % std::size(kFormatTags)];
    bytes[20] = static_cast<std::uint8_t>(tag);
    bytes[21] = static_cast<std::uint8_t>(tag >> 8);
    const int edits = 1 + static_cast<int>(random.Next() % 4);
    for (int e = 0; e < edits; ++e) {
      bytes[random.Next() % 44] = static_cast<std::uint8_t>(random.Next());
    }
    if (random.Next() % 4 == 0) bytes.resize(random.Next() % bytes.size());

    const ClipFormat device = round % 2 == 0 ? kMono44k : ClipFormat{48000, 2};
    const auto clip = DecodeWave(bytes, device);
    if (!clip) continue;
    ++accepted;
    EXPECT_EQ(clip->format, device);
    EXPECT_FALSE(clip->samples.empty());
    EXPECT_EQ(clip->samples.size() % static_cast<std::size_t>(device.channels), 0u);
    EXPECT_LE(clip->samples.size() * sizeof(std::int16_t), kMaxDecodedBytes);
  }
  // Some garbling leaves a playable file; the checks above must have met some.
  EXPECT_GT(accepted, 0);
}

TEST(ClipLoader, ConvertsTheBuiltInSamplesLikeAFile) {
  const SdlSession sdl;  // SDL as the program sets it up
  const auto samples = Pattern(441, 1000);
  const auto same = ConvertSamples(samples, kMono44k, kMono44k);
  ASSERT_TRUE(same.has_value());
  EXPECT_EQ(same->samples, samples);
  const auto stereo = ConvertSamples(samples, kMono44k, ClipFormat{44100, 2});
  ASSERT_TRUE(stereo.has_value());
  EXPECT_EQ(stereo->Frames(), samples.size());
}

}  // namespace
}  // namespace quarvent
