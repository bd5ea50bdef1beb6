// Turns what a gamepad's controls hold into presses: edges, stick hysteresis and auto-repeat.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "game/arrow.h"

namespace quarvent::gamepad {

// A pad's directions are the game's arrows, in their order: down, right, up, left.
using Direction = Arrow;
inline constexpr int kDirectionCount = static_cast<int>(kArrows.size());

// The presses of one poll.
struct Presses {
  std::array<bool, kDirectionCount> directions{};  // by Direction
  bool reset = false;                              // the south button (A on most pads)
  bool pause = false;                              // Start
  bool next = false;                               // the north button (Y on most pads)
  bool hint = false;                               // the west button (X on most pads)
  bool restart = false;                            // Select (Back, View, Share on some pads)

  bool Any() const;
};

// What the pads hold at one moment, all pads together.
struct Held {
  std::array<bool, kDirectionCount> dpad{};  // by Direction
  std::int16_t stickX = 0;                   // left stick, -32768 (left) .. 32767 (right)
  std::int16_t stickY = 0;                   // left stick, -32768 (up) .. 32767 (down)
  bool south = false;
  bool start = false;
  bool north = false;
  bool west = false;
  bool select = false;
};

// A stick is pushed towards a direction once it passes kStickPushed and stays
// pushed until it falls back below kStickReleased, so a stick that wobbles
// around one threshold still gives one press per push.
inline constexpr int kStickPushed = 16000;
inline constexpr int kStickReleased = 10000;
// A held direction repeats like a held key: first after the delay, then at the
// interval.
inline constexpr std::chrono::milliseconds kRepeatDelay{500};
inline constexpr std::chrono::milliseconds kRepeatInterval{40};

// Remembers the last state seen and makes presses of the changes.
class PadInput {
 public:
  using Clock = std::chrono::steady_clock;

  // Each direction that became held gives a press, as does one held long enough
  // to repeat; the buttons give a press when they go down.
  Presses Update(const Held& held, Clock::time_point now);
  // Takes `held` as already known, without presses: whatever it holds gives a
  // press (or repeats) only after it has been let go. For the moment the window
  // becomes active again: what was held meanwhile was meant for someone else.
  void Forget(const Held& held);

 private:
  struct DirectionState {
    bool held = false;
    bool stick = false;  // the stick pushes this way (with hysteresis)
    Clock::time_point nextRepeat;
  };
  std::array<DirectionState, kDirectionCount> directions_{};
  bool south_ = false;
  bool start_ = false;
  bool north_ = false;
  bool west_ = false;
  bool select_ = false;
};

}  // namespace quarvent::gamepad
