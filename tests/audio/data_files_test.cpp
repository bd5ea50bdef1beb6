// The game's seven wave files: the right kind, a fitting length, clean and audible.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "audio/clip_loader.h"
#include "files/little_endian.h"
#include "sdl/sdl_session.h"
#include "tests/support/wave_bytes.h"

namespace quarvent {
namespace {

TEST(DataFiles, EachSoundIsCleanMonoPcmOfAFittingLength) {
  const SdlSession sdl;  // SDL as the program sets it up
  struct Case {
    std::string_view name;
    double minSeconds;
    double maxSeconds;
  };
  // klick.wav plays every second: it must end well within one.
  const Case cases[] = {
      {"close.wav", 0.2, 1.0},    {"doorold.wav", 1.0, 2.5}, {"danger.wav", 2.0, 5.0},
      {"fanfare.wav", 1.0, 3.0},  {"Zing.wav", 0.3, 1.5},    {"klick.wav", 0.01, 0.3},
      {"gameover.wav", 1.0, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const auto path = std::filesystem::path(QUARVENT_DATA_DIR) / c.name;
    const auto bytes = testing::ReadFile(path);
    ASSERT_GE(bytes.size(), 44u);
    // The canonical header: PCM, one channel, 44.1 kHz, 16 bits, data right after.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(Le16(bytes, 20), 1u);
    EXPECT_EQ(Le16(bytes, 22), 1u);
    EXPECT_EQ(Le32(bytes, 24), 44100u);
    EXPECT_EQ(Le16(bytes, 34), 16u);
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");

    const auto clip = LoadWaveFile(path, ClipFormat{44100, 1});
    ASSERT_TRUE(clip.has_value());
    const double seconds = static_cast<double>(clip->Frames()) / 44100.0;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);

    const auto& s = clip->samples;
    int peak = 0;
    for (const std::int16_t v : s) peak = std::max(peak, std::abs(int{v}));
    // Loud enough to hear, with headroom: nothing near full scale, so nothing clips.
    EXPECT_GE(peak, 32767 / 4);      // -12 dBFS
    EXPECT_LE(peak, 32767 * 3 / 4);  // -2.5 dBFS
    // Faded in and out, so starting and ending make no click.
    EXPECT_LE(std::abs(int{s.front()}), 100);
    EXPECT_LE(std::abs(int{s.back()}), 100);
  }
}

}  // namespace
}  // namespace quarvent
