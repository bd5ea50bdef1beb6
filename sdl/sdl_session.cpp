// Sets SDL's hints and starts its audio and game-controller support on the main thread; ends them.
#include "sdl/sdl_session.h"

#include <SDL.h>
#include <dlfcn.h>

namespace quarvent {
namespace {

std::atomic<bool> audioReady{false};
std::atomic<bool> audioFellBack{false};
std::atomic<bool> gameControllersReady{false};

// ALSA's library writes every failed look-up for a sound card on stderr, eight
// lines on a machine without one. SDL loads the library at run time; loaded here
// first, it takes a handler that keeps quiet, and the game says in one line of
// its own when no device could be opened.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietenAlsa() {
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(ErrorHandler);
  void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;
  // Kept loaded: SDL uses the same library, with this handler.
  if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(&IgnoreAlsaError);
  }
}

}  // namespace

SdlSession::SdlSession() {
  // Every hint the program needs, set before any other thread can read one.
  // The game's own handlers (and the default ones) must still see SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quarvent");
  // A data chunk shorter than its header claims means the wave file is damaged.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "ignore");

  QuietenAlsa();
  audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!audio_) {
    // No sound server, or an unknown driver named in SDL_AUDIODRIVER: the dummy
    // driver keeps the timing of sounds without making any noise. The override
    // wins over the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    audioFellBack = audio_;
  }
  audioReady = audio_;

  gameControllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (gameControllers_) {
    // The game reads the pads' state itself; queued events would only pile up.
    SDL_GameControllerEventState(SDL_IGNORE);
    SDL_JoystickEventState(SDL_IGNORE);
  }
  gameControllersReady = gameControllers_;
}

SdlSession::~SdlSession() {
  audioReady = false;
  audioFellBack = false;
  gameControllersReady = false;
  if (ThreadsInSdl() != 0) return;
  if (gameControllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Frees the hints and SDL's thread data; the next session starts afresh.
  SDL_Quit();
}

SdlSession::ThreadUse::~ThreadUse() {
  SDL_TLSCleanup();
  threadsInSdl_.fetch_sub(1);
}

bool SdlSession::AudioReady() { return audioReady; }

bool SdlSession::AudioFellBack() { return audioFellBack; }

bool SdlSession::GameControllersReady() { return gameControllersReady; }

}  // namespace quarvent
