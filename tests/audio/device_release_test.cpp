// The audio device is closed once the game has been quiet, and opened again for the next sound
// without losing any of it; sounds keep their timing meanwhile.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "audio/audio_output.h"
#include "audio/default_sound.h"
#include "audio/sound_player.h"
#include "sdl/sdl_session.h"
#include "tests/support/wave_bytes.h"

namespace quarvent {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using testing::kRate;
using testing::Pattern;
using testing::PatternSeconds;
using testing::ReadSamples;
using testing::ScopedWorkingDirectory;
using testing::TempDir;
using testing::WaveBytes;
using testing::WithoutSilentEnds;
using testing::WriteFile;
using Clock = std::chrono::steady_clock;

constexpr milliseconds kQuiet{200};

// The player's own thread lets the device go; this watches for it. Gives up after
// `limit`, so a device that is never let go fails instead of hanging.
bool ReleaseWithin(const SoundPlayer& player, milliseconds limit) {
  const Clock::time_point end = Clock::now() + limit;
  while (player.DeviceOpen()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// The disk driver writes what the device plays to a file, at a sound card's pace. It starts
// the file afresh whenever a device is opened, so after a release the file holds exactly
// what the reopened device played.
class DeviceReleaseTest : public ::testing::Test {
 protected:
  DeviceReleaseTest() {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", Stream().c_str(), 1);
    ::unsetenv("SDL_DISKAUDIODELAY");
    sdl_.emplace();  // started with the disk driver named above
  }
  std::filesystem::path Stream() const { return dir_.Path() / "device.raw"; }
  void WriteSound(const char* name, const std::vector<std::int16_t>& samples) {
    WriteFile(name, WaveBytes(samples));
  }

  // Declared first, so that it ends last, after every player.
  std::optional<SdlSession> sdl_;
  TempDir dir_;
  ScopedWorkingDirectory cwd_{dir_.Path()};
};

TEST_F(DeviceReleaseTest, KeepsTheDeviceWhileASoundPlaysAndForTheQuietTimeAfter) {
  WriteSound("a.wav", PatternSeconds(0.4, 4000));
  SoundPlayer player(SoundDevice::Open, kQuiet);
  ASSERT_EQ(player.DriverName(), "disk");
  const auto started = Clock::now();
  const SoundPlayer::Ticket ticket = player.Start("a.wav");
  // The sound has yet to end, and then the quiet time has to pass.
  while (!player.Heard(ticket)) {
    EXPECT_TRUE(player.DeviceOpen());
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_TRUE(player.DeviceOpen());
  EXPECT_TRUE(ReleaseWithin(player, 3s));
  EXPECT_GE(Clock::now() - started, 400ms + kQuiet);
}

TEST_F(DeviceReleaseTest, FirstSoundAfterTheReleaseIsHeardWhole) {
  const auto first = PatternSeconds(0.2, 4000);
  const auto next = PatternSeconds(0.3, -3000);
  WriteSound("first.wav", first);
  WriteSound("next.wav", next);
  for (const PlayWait wait : {PlayWait::Sync, PlayWait::Async}) {
    SCOPED_TRACE(wait == PlayWait::Sync ? "Sync" : "Async");
    {
      SoundPlayer player(SoundDevice::Open, kQuiet);
      player.Play("first.wav", PlayWait::Sync);
      ASSERT_TRUE(ReleaseWithin(player, 3s));

      player.Play("next.wav", wait);
      if (wait == PlayWait::Async) std::this_thread::sleep_for(300ms + 200ms);
      EXPECT_TRUE(player.DeviceOpen());
    }  // closing the device completes the file
    EXPECT_EQ(WithoutSilentEnds(ReadSamples(Stream())), next);
  }
}

TEST_F(DeviceReleaseTest, ReleasedDeviceKeepsTheTimingOfSounds) {
  WriteSound("a.wav", PatternSeconds(0.3, 4000));
  SoundPlayer player(SoundDevice::Open, kQuiet);
  ASSERT_TRUE(ReleaseWithin(player, 3s));
  // A stop finds nothing to silence.
  player.Stop(PlayWait::Sync);
  player.Stop(PlayWait::Async);
  EXPECT_FALSE(player.DeviceOpen());
  const auto started = Clock::now();
  player.Play("a.wav", PlayWait::Sync);
  EXPECT_GE(Clock::now() - started, 0.9 * 300ms);
  // Stopping at once after a start cuts the sound off on the reopened device too.
  player.Play("a.wav", PlayWait::Async);
  player.Stop(PlayWait::Sync);
  EXPECT_TRUE(ReleaseWithin(player, 3s));
}

// An output that blocks: the disk driver's file has become a FIFO that nobody reads when the
// device is opened again, so opening it never returns. Only the player's own thread waits
// for it: every call returns, a sound that is waited for costs no more than its length and
// a little, and the player can be closed. Hanging here shows as the test's timeout.
TEST_F(DeviceReleaseTest, AnOutputThatBlocksCostsAtMostTheSound) {
  std::signal(SIGPIPE, SIG_IGN);
  WriteSound("a.wav", PatternSeconds(0.3, 4000));
  {
    SoundPlayer player(SoundDevice::Open, kQuiet);
    player.Play("a.wav", PlayWait::Sync);
    ASSERT_TRUE(ReleaseWithin(player, 3s));
    std::filesystem::remove(Stream());
    ASSERT_EQ(::mkfifo(Stream().c_str(), 0600), 0);

    const SoundPlayer::Ticket ticket = player.Start("a.wav");  // opens the device: hangs there
    for (int press = 0; press < 11; ++press) {
      player.Stop(PlayWait::Async);
      player.Play("a.wav", PlayWait::Async);
    }
    player.Play("a.wav", PlayWait::Sync);
    player.Stop(PlayWait::Sync);
    EXPECT_TRUE(player.Heard(ticket));
  }  // closing leaves the hanging thread behind
  // Lets the thread left behind go on and end before the test program does.
  const int reader = ::open(Stream().c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::this_thread::sleep_for(300ms);
  ::close(reader);
  std::this_thread::sleep_for(300ms);
}

// A device that has not taken all of its sound yet is not closed, however long that takes.
TEST(AudioOutputRelease, WaitsForADeviceThatIsBehind) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const SdlSession sdl;
  AudioOutput output(AudioDeviceChoice::Any);
  ASSERT_EQ(output.DriverName(), "dummy");
  auto clip = std::make_shared<Clip>();
  clip->format = output.Format();
  clip->samples = Pattern(
      static_cast<std::size_t>(output.Format().frequency * output.Format().channels / 10), 1000);

  output.Pause(true);
  output.Start(clip);
  std::this_thread::sleep_for(100ms + kQuiet + 50ms);
  EXPECT_EQ(output.ReleaseWhenQuiet(kQuiet), kQuiet);
  EXPECT_TRUE(output.DeviceOpen());
  EXPECT_EQ(output.SamplesHandedOver(), 0u);

  output.Pause(false);
  output.WaitUntilPlayedOut();
  EXPECT_EQ(output.SamplesHandedOver(), clip->samples.size());
  std::this_thread::sleep_for(kQuiet);
  EXPECT_EQ(output.ReleaseWhenQuiet(milliseconds{0}), milliseconds{0});
  EXPECT_FALSE(output.DeviceOpen());
  EXPECT_EQ(output.Format(), clip->format);
}

// --mute: no device is opened, so nothing reaches the sound card, but every sound lasts.
TEST_F(DeviceReleaseTest, WithoutADeviceNothingIsWrittenAndSoundsKeepTheirLength) {
  WriteSound("a.wav", PatternSeconds(0.3, 4000));
  {
    SoundPlayer player(SoundDevice::None, kQuiet);
    EXPECT_EQ(player.DriverName(), "");
    EXPECT_FALSE(player.DeviceOpen());
    auto started = Clock::now();
    player.Play("a.wav", PlayWait::Sync);
    EXPECT_GE(Clock::now() - started, 0.9 * 300ms);
    started = Clock::now();
    player.Play("missing.wav", PlayWait::Sync);  // the chime, silent too
    EXPECT_GE(Clock::now() - started,
              0.9 * std::chrono::duration<double>(DefaultSoundSamples().size() / double{kRate}));
    player.Play("a.wav", PlayWait::Async);
    player.Stop(PlayWait::Sync);
  }
  EXPECT_FALSE(std::filesystem::exists(Stream()));
}

}  // namespace
}  // namespace quarvent
