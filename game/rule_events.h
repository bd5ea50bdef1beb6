// What the rules tell whoever runs them: the moments a move brings about, in order.
#pragma once

namespace quarvent {

// The rules change the state at once and report each of these as it happens
// within a move; the session turns them into sounds, messages and the
// countdown. The defaults ignore them: a solver's replay needs none.
class RuleEvents {
 public:
  virtual ~RuleEvents() = default;
  virtual void DoorClosed() {}     // the player left a door cell: its door closed
  virtual void TrapSprung() {}     // a trigger cell was left before the escape phase
  virtual void EscapeStarted() {}  // the last open door closed: the escape phase begins
  virtual void DoorsReset() {}     // the reset button opened every closed door
  virtual void Won() {}            // the player reached the exit in the escape phase
};

}  // namespace quarvent
