// SDL's one owner: which audio driver it starts, and that it ends SDL only when nothing uses it.
#include "sdl/sdl_session.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <thread>

namespace quarvent {
namespace {

TEST(SdlSession, StartsTheNamedDriverOrTheSilentOneAndEndsEverything) {
  struct Case {
    const char* driver;  // SDL_AUDIODRIVER
    const char* started;
    bool fellBack;
  };
  const Case cases[] = {
      {"dummy", "dummy", false},
      {"disk", "disk", false},
      // A driver that does not exist (or a sound server that is not there): the silent one.
      {"no-such-driver", "dummy", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver);
    ::setenv("SDL_AUDIODRIVER", c.driver, 1);
    {
      const SdlSession sdl;
      EXPECT_TRUE(SdlSession::AudioReady());
      EXPECT_EQ(SdlSession::AudioFellBack(), c.fellBack);
      ASSERT_NE(SDL_GetCurrentAudioDriver(), nullptr);
      EXPECT_EQ(std::string(SDL_GetCurrentAudioDriver()), c.started);
      EXPECT_EQ(SdlSession::GameControllersReady(),
                SDL_WasInit(SDL_INIT_GAMECONTROLLER) == SDL_INIT_GAMECONTROLLER);
      // What the wave decoder relies on is set before any thread decodes.
      EXPECT_STREQ(SDL_GetHint(SDL_HINT_WAVE_TRUNCATION), "strict");
    }
    // Ended: no subsystem runs and the hints are gone, so the next session starts afresh.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
    EXPECT_EQ(SDL_GetHint(SDL_HINT_WAVE_TRUNCATION), nullptr);
    EXPECT_FALSE(SdlSession::AudioReady());
  }
}

// A thread that hangs in SDL is left behind when the program ends; SDL is not ended under it.
TEST(SdlSession, LeavesSdlUpWhileAThreadStillUsesIt) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto use = std::make_unique<SdlSession::ThreadUse>();
  { const SdlSession sdl; }
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_WAVE_TRUNCATION), "strict");
  use.reset();
  SDL_Quit();
}

// A thread of the program's own that meets an SDL error (a device that cannot
// be opened) leaves nothing of SDL's behind once it ends: the leak check of
// the sanitizer build reads this test.
TEST(SdlSession, AThreadThatMetAnErrorLeavesNothingBehind) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const SdlSession sdl;
  std::string error;
  std::thread thread([&] {
    const SdlSession::ThreadUse use;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    if (SDL_OpenAudioDevice("no such device", 0, &wanted, nullptr, 0) == 0) error = SDL_GetError();
  });
  thread.join();
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace quarvent
