// What the player really sends to the device (SDL's disk driver records it), and
// how long its calls take with the dummy driver and without any device.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <thread>

#include "audio/default_sound.h"
#include "audio/sound_player.h"
#include "audio/wait_interruption.h"
#include "sdl/sdl_session.h"
#include "tests/support/wave_bytes.h"

namespace quarvent {
namespace {

using namespace std::chrono_literals;
using testing::kRate;
using testing::PatternSeconds;
using testing::ReadSamples;
using testing::ScopedWorkingDirectory;
using testing::TempDir;
using testing::WaveBytes;
using testing::WithoutSilentEnds;
using testing::WriteFile;
using Clock = std::chrono::steady_clock;

// Every test writes its sounds into a fresh working directory, as the game reads
// its sounds from the directory it runs in.
class SoundPlayerTest : public ::testing::Test {
 protected:
  void WriteSound(const char* name, const std::vector<std::int16_t>& samples) {
    WriteFile(name, WaveBytes(samples));
  }

  TempDir dir_;
  ScopedWorkingDirectory cwd_{dir_.Path()};
};

// Records what the device plays: the disk driver writes each buffer the player
// fills to a file, at the pace a sound card would take them.
class DeviceStreamTest : public SoundPlayerTest {
 protected:
  DeviceStreamTest() {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (dir_.Path() / "device.raw").c_str(), 1);
    ::unsetenv("SDL_DISKAUDIODELAY");
  }

  std::vector<std::int16_t> Record(const std::function<void(SoundPlayer&)>& scene) {
    {
      const SdlSession sdl;  // started with the disk driver
      SoundPlayer player;
      EXPECT_EQ(player.DriverName(), "disk");
      // Test sounds match this layout, so they reach the stream unchanged.
      EXPECT_EQ(player.Frequency(), kRate);
      EXPECT_EQ(player.Channels(), 1);
      scene(player);
    }  // closing the device completes the file
    return ReadSamples(dir_.Path() / "device.raw");
  }
};

TEST_F(DeviceStreamTest, PlaysTheNamedFileToItsEnd) {
  const auto sound = PatternSeconds(0.3, 4000);
  WriteSound("a.wav", sound);
  const auto stream = Record([](SoundPlayer& player) {
    player.Play("a.wav", PlayWait::Sync);
    // Had Play returned before the end, this would cut the sound short.
    player.Stop(PlayWait::Async);
  });
  EXPECT_EQ(WithoutSilentEnds(stream), sound);
}

TEST_F(DeviceStreamTest, ANewSoundCutsOffTheOneStillPlaying) {
  const auto alarm = PatternSeconds(3.0, 4000);
  const auto door = PatternSeconds(0.2, -4000);
  WriteSound("alarm.wav", alarm);
  WriteSound("door.wav", door);
  const auto heard = WithoutSilentEnds(Record([](SoundPlayer& player) {
    player.Play("alarm.wav", PlayWait::Async);
    std::this_thread::sleep_for(300ms);
    player.Play("door.wav", PlayWait::Sync);
  }));

  // The beginning of the alarm, then the whole door sound right after it.
  ASSERT_GT(heard.size(), door.size());
  const std::size_t alarmHeard = heard.size() - door.size();
  EXPECT_LT(alarmHeard, alarm.size());
  EXPECT_TRUE(std::equal(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(alarmHeard),
                         alarm.begin()));
  EXPECT_TRUE(
      std::equal(door.begin(), door.end(), heard.end() - static_cast<std::ptrdiff_t>(door.size())));
}

TEST_F(DeviceStreamTest, StopLeavesSilence) {
  const auto alarm = PatternSeconds(3.0, 4000);
  WriteSound("alarm.wav", alarm);
  for (const PlayWait wait : {PlayWait::Async, PlayWait::Sync}) {
    SCOPED_TRACE(wait == PlayWait::Sync ? "Sync" : "Async");
    const auto stream = Record([&](SoundPlayer& player) {
      player.Play("alarm.wav", PlayWait::Async);
      std::this_thread::sleep_for(300ms);
      player.Stop(wait);
      std::this_thread::sleep_for(300ms);
    });
    const auto heard = WithoutSilentEnds(stream);
    ASSERT_FALSE(heard.empty());
    EXPECT_LT(heard.size(), alarm.size());
    EXPECT_TRUE(std::equal(heard.begin(), heard.end(), alarm.begin()));
    // The device went on playing, silence only.
    EXPECT_GT(stream.size(), heard.size() + kRate / 10);
  }
}

TEST_F(DeviceStreamTest, PlaysTheChimeInPlaceOfAFileThatCannotBePlayed) {
  WriteFile("empty.wav", std::vector<std::uint8_t>{});
  WriteFile("garbage.wav", std::vector<std::uint8_t>(300, 0xA5));
  auto truncated = WaveBytes(PatternSeconds(0.2, 4000));
  truncated.resize(truncated.size() / 2);
  WriteFile("truncated.wav", truncated);
  const auto chime = WithoutSilentEnds(DefaultSoundSamples());

  for (const char* name : {"missing.wav", "empty.wav", "garbage.wav", "truncated.wav"}) {
    SCOPED_TRACE(name);
    const auto stream = Record([&](SoundPlayer& player) {
      player.Play(name, PlayWait::Sync);
      player.Stop(PlayWait::Async);
    });
    EXPECT_EQ(WithoutSilentEnds(stream), chime);
  }
}

TEST_F(DeviceStreamTest, PlaysAFileAgainAfterItChanged) {
  const auto first = PatternSeconds(0.1, 4000);
  const auto second = PatternSeconds(0.15, -3000);
  WriteSound("a.wav", first);
  auto heard = WithoutSilentEnds(Record([&](SoundPlayer& player) {
    player.Play("a.wav", PlayWait::Sync);
    WriteSound("a.wav", second);
    player.Play("a.wav", PlayWait::Sync);
  }));
  // Between the two the device played a little silence, which the comparison skips.
  std::erase(heard, 0);
  auto expected = first;
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(heard, expected);
}

// A synchronous call lasts as long as its sound on every kind of output.
TEST_F(SoundPlayerTest, SyncPlayLastsAtLeastTheSoundWithAnyOutput) {
  struct Case {
    const char* driver;  // SDL_AUDIODRIVER
    SoundDevice device;
    const char* expectedDriver;
  };
  const Case cases[] = {
      {"disk", SoundDevice::Open, "disk"},
      {"dummy", SoundDevice::Open, "dummy"},
      // An output that does not exist falls back to the silent dummy driver.
      {"no-such-driver", SoundDevice::Open, "dummy"},
      {"dummy", SoundDevice::None, ""},
  };
  const auto sound = PatternSeconds(0.5, 4000);
  WriteSound("a.wav", sound);
  const auto chimeLength =
      std::chrono::duration<double>(DefaultSoundSamples().size() / double{kRate});
  ::setenv("SDL_DISKAUDIOFILE", (dir_.Path() / "device.raw").c_str(), 1);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver);
    ::setenv("SDL_AUDIODRIVER", c.driver, 1);
    const SdlSession sdl;
    SoundPlayer player(c.device);
    EXPECT_EQ(player.DriverName(), c.expectedDriver);

    auto started = Clock::now();
    player.Play("a.wav", PlayWait::Sync);
    EXPECT_GE(Clock::now() - started, 0.9 * 500ms);

    started = Clock::now();
    player.Play("missing.wav", PlayWait::Sync);
    EXPECT_GE(Clock::now() - started, 0.9 * chimeLength);

    player.Play("a.wav", PlayWait::Async);
    player.Stop(PlayWait::Sync);
    player.Play("a.wav", PlayWait::Async);
    player.Stop(PlayWait::Async);
  }
}

// A quit signal stops a long synchronous sound at once, on every kind of output.
TEST_F(SoundPlayerTest, SyncPlayEndsAtOnceWhenWaitsAreInterrupted) {
  WriteSound("long.wav", PatternSeconds(20.0, 4000));
  for (const SoundDevice device : {SoundDevice::Open, SoundDevice::None}) {
    SCOPED_TRACE(device == SoundDevice::Open ? "device" : "no device");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const SdlSession sdl;
    SoundPlayer player(device);
    std::thread signal([] {
      std::this_thread::sleep_for(200ms);
      InterruptSoundWaits();
    });
    const auto started = Clock::now();
    player.Play("long.wav", PlayWait::Sync);
    const auto waited = Clock::now() - started;
    signal.join();
    // Generous against a loaded machine, far below the sound's 20 s.
    EXPECT_LT(waited, 3s);
    // Every later wait returns at once too, until waits are resumed.
    const auto again = Clock::now();
    player.Play("long.wav", PlayWait::Sync);
    EXPECT_LT(Clock::now() - again, 3s);
    ResumeSoundWaits();
  }
}

// A device that keeps asking for audio, but far too slowly, holds a synchronous
// sound no longer than the sound's own length and a short margin.
TEST_F(DeviceStreamTest, SyncPlayEndsSoonAfterTheSoundOnASlowDevice) {
  // Each 23 ms buffer is taken only every 250 ms: a tenth of real time.
  ::setenv("SDL_DISKAUDIODELAY", "250", 1);
  WriteSound("a.wav", PatternSeconds(2.0, 4000));
  Clock::duration waited{};
  Record([&](SoundPlayer& player) {
    const auto started = Clock::now();
    player.Play("a.wav", PlayWait::Sync);
    waited = Clock::now() - started;
  });
  ::unsetenv("SDL_DISKAUDIODELAY");
  EXPECT_GE(waited, 0.9 * 2s);
  EXPECT_LT(waited, 2s + 1500ms);
}

}  // namespace
}  // namespace quarvent
