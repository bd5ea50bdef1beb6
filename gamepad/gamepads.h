// The gamepads attached to the computer, read through SDL2's game-controller support.
#pragma once

#include <memory>

#include "gamepad/pad_input.h"

namespace quarvent::gamepad {

// Opens every game controller SDL knows, now and as they are plugged in, and
// reads them all as one. Nothing is read unless asked: the owner polls it from
// its own timer, and only as long as it wants input. SDL's game-controller
// support is started by the program (SdlSession) before this exists and ended
// after it; without it (not started, no joystick devices, a failing SDL) this
// simply finds no pads. Calls come from the main thread.
class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Looks for pads plugged in or pulled out since the last look; cheap enough
  // for a timer that ticks once a second. Returns whether any pad is attached.
  bool LookForPads();
  bool AnyAttached() const;
  int AttachedCount() const;

  // Reads the attached pads and returns the presses since the last poll.
  // Pads pulled out in between are let go; those plugged in are taken up.
  Presses Poll(PadInput::Clock::time_point now = PadInput::Clock::now());
  // What the pads hold now counts only after it has been let go (see PadInput::Forget).
  void Forget();

 private:
  Held ReadHeld();

  struct Pads;
  std::unique_ptr<Pads> pads_;
  PadInput input_;
};

}  // namespace quarvent::gamepad
