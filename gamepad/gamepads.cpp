// Game controllers through SDL2: opened as they come, let go as they leave, read on request.
#include "gamepad/gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace quarvent::gamepad {

struct Gamepads::Pads {
  std::vector<SDL_GameController*> open;

  // Closes the pads that are gone, opens those that are new.
  void Refresh() {
    // SDL's game-controller support is started and ended by the program's start-up
    // (SdlSession), never here. Without it there are no pads; once it has ended,
    // SDL has closed every pad itself.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
      open.clear();
      return;
    }
    // Updates SDL's view of the devices: hot-plugging is detected here, as
    // events are ignored and nothing else pumps them.
    SDL_GameControllerUpdate();
    std::erase_if(open, [](SDL_GameController* pad) {
      if (SDL_GameControllerGetAttached(pad)) return false;
      SDL_GameControllerClose(pad);
      return true;
    });
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
      if (!SDL_IsGameController(i)) continue;
      const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
      const bool known = std::any_of(open.begin(), open.end(), [id](SDL_GameController* pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
      });
      if (known) continue;
      if (SDL_GameController* pad = SDL_GameControllerOpen(i)) open.push_back(pad);
    }
  }
};

Gamepads::Gamepads() : pads_(std::make_unique<Pads>()) { pads_->Refresh(); }

Gamepads::~Gamepads() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  for (SDL_GameController* pad : pads_->open) SDL_GameControllerClose(pad);
}

bool Gamepads::LookForPads() {
  pads_->Refresh();
  return AnyAttached();
}

bool Gamepads::AnyAttached() const { return !pads_->open.empty(); }

int Gamepads::AttachedCount() const { return int(pads_->open.size()); }

Presses Gamepads::Poll(PadInput::Clock::time_point now) {
  pads_->Refresh();
  return input_.Update(ReadHeld(), now);
}

void Gamepads::Forget() {
  pads_->Refresh();
  input_.Forget(ReadHeld());
}

Held Gamepads::ReadHeld() {
  Held held;
  constexpr SDL_GameControllerButton kDpad[kDirectionCount] = {
      SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
      SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_LEFT};
  int stickX = 0;
  int stickY = 0;
  for (SDL_GameController* pad : pads_->open) {
    for (int d = 0; d < kDirectionCount; ++d) {
      held.dpad[d] = held.dpad[d] || SDL_GameControllerGetButton(pad, kDpad[d]) != 0;
    }
    held.south = held.south || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A) != 0;
    held.start = held.start || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_START) != 0;
    held.north = held.north || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_Y) != 0;
    held.west = held.west || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_X) != 0;
    held.select = held.select || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_BACK) != 0;
    // With several pads, the stick pushed furthest on each axis counts.
    const int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    if (std::abs(x) > std::abs(stickX)) stickX = x;
    if (std::abs(y) > std::abs(stickY)) stickY = y;
  }
  held.stickX = std::int16_t(std::clamp(stickX, -32768, 32767));
  held.stickY = std::int16_t(std::clamp(stickY, -32768, 32767));
  return held;
}

}  // namespace quarvent::gamepad
