// The window's sounds let the audio device go after a quiet time, by the window's own timer,
// and the next sound opens it again and is heard whole.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QFile>
#include <QTest>
#include <cstring>
#include <vector>

#include "app/device_sound_output.h"
#include "audio/default_sound.h"
#include "sdl/sdl_session.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wave_bytes.h"

namespace quarvent {
namespace {

using namespace std::chrono_literals;

TEST(IdleSoundTest, DeviceIsReleasedWhenQuietAndOpenedAgainForTheNextSound) {
  const testing::TempDir dir;
  const testing::ScopedWorkingDirectory cwd(dir.Path());  // no sound files here: the chime plays
  const std::string stream = dir.File("device.raw");
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", stream.c_str(), 1);
  ::unsetenv("SDL_DISKAUDIODELAY");
  {
    const SdlSession sdl;
    DeviceSoundOutput sounds(SoundDevice::Open, 100ms);
    // Released by the device's owner while nothing plays; the timeouts only bound a hang.
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.DeviceOpen(), 5000);
    // As the game-over sound: started, then asked after until it has been heard.
    const SoundOutput::Ticket ticket = sounds.Start("missing.wav");
    EXPECT_FALSE(sounds.Heard(ticket));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sounds.Heard(ticket); }, 5000));
    // Let go again after its quiet time. Whether it is still open the moment the
    // wait above ends depends on how busy the machine is, so that is not asked:
    // the device's stream below shows that it was opened again and heard whole.
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.DeviceOpen(), 5000);
  }
  // The disk driver starts its file anew with each opening: the chime in it is
  // the second opening's.
  EXPECT_EQ(testing::WithoutSilentEnds(testing::ReadSamples(stream)),
            testing::WithoutSilentEnds(DefaultSoundSamples()));
}

// A sound that is still playing keeps the device, however long it is.
TEST(IdleSoundTest, DeviceStaysOpenWhileASoundPlays) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const SdlSession sdl;
  DeviceSoundOutput sounds(SoundDevice::Open, 50ms);
  sounds.Play("missing.wav");
  QTest::qWait(100);  // the chime is longer than this plus the quiet time
  EXPECT_TRUE(sounds.DeviceOpen());
  QTRY_VERIFY_WITH_TIMEOUT(!sounds.DeviceOpen(), 5000);
}

TEST(IdleSoundTest, MutedSoundsOpenNoDevice) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const SdlSession sdl;
  DeviceSoundOutput sounds(SoundDevice::None);
  EXPECT_FALSE(sounds.DeviceOpen());
  sounds.Play("missing.wav");
  EXPECT_FALSE(sounds.DeviceOpen());
}

}  // namespace
}  // namespace quarvent
