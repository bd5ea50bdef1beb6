// Presses from held controls: a press on each change to held, repeats while held.
#include "gamepad/pad_input.h"

#include <algorithm>

namespace quarvent::gamepad {
namespace {

// How far the stick pushes towards each direction, 0 when it points away.
std::array<int, kDirectionCount> StickReach(const Held& held) {
  const int x = held.stickX;
  const int y = held.stickY;
  return {std::max(y, 0), std::max(x, 0), std::max(-y, 0), std::max(-x, 0)};
}

}  // namespace

bool Presses::Any() const {
  return reset || pause || next || hint || restart ||
         std::find(directions.begin(), directions.end(), true) != directions.end();
}

Presses PadInput::Update(const Held& held, Clock::time_point now) {
  Presses presses;
  const std::array<int, kDirectionCount> reach = StickReach(held);
  for (int d = 0; d < kDirectionCount; ++d) {
    DirectionState& state = directions_[d];
    const int threshold = state.stick ? kStickReleased : kStickPushed;
    state.stick = reach[d] >= threshold;
    const bool nowHeld = held.dpad[d] || state.stick;
    if (nowHeld && !state.held) {
      presses.directions[d] = true;
      state.nextRepeat = now + kRepeatDelay;
    } else if (nowHeld && now >= state.nextRepeat) {
      presses.directions[d] = true;
      // Counted from this poll: a late poll gives one repeat, not a burst to catch up.
      state.nextRepeat = now + kRepeatInterval;
    }
    state.held = nowHeld;
  }
  presses.reset = held.south && !south_;
  presses.pause = held.start && !start_;
  presses.next = held.north && !north_;
  south_ = held.south;
  start_ = held.start;
  north_ = held.north;
  presses.hint = held.west && !west_;
  west_ = held.west;
  presses.restart = held.select && !select_;
  select_ = held.select;
  return presses;
}

void PadInput::Forget(const Held& held) {
  Update(held, Clock::time_point{});
  for (DirectionState& state : directions_) state.nextRepeat = Clock::time_point::max();
}

}  // namespace quarvent::gamepad
