// The voice's waits end even when the device stops asking for audio.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <memory>

#include "audio/audio_output.h"
#include "sdl/sdl_session.h"
#include "tests/support/wave_bytes.h"

namespace quarvent {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A hang here would show as the test's timeout in ctest.
TEST(AudioOutput, WaitsEndWhenTheDeviceStopsAskingForAudio) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const SdlSession sdl;
  AudioOutput output(AudioDeviceChoice::Any);
  ASSERT_EQ(output.DriverName(), "dummy");
  auto clip = std::make_shared<Clip>();
  clip->format = output.Format();
  clip->samples = testing::Pattern(
      static_cast<std::size_t>(output.Format().frequency * output.Format().channels * 3 / 10),
      1000);

  output.Pause(true);
  const auto started = Clock::now();
  output.Start(clip);
  output.WaitUntilPlayedOut();
  // Still as long as the sound, though the device never took any of it.
  EXPECT_GE(Clock::now() - started, 0.9 * 300ms);

  output.Silence();
  output.WaitUntilSilent();
}

}  // namespace
}  // namespace quarvent
