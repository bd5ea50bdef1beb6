// One move of the game: a step, the reset button or a map edit, as the rules take it.
#pragma once

#include "game/arrow.h"

namespace quarvent {

// Everything that changes the board goes through Game::Apply as a Move: arrow
// keys and a pad's directions, the reset key, button and pad button, a plan's
// keys when the solver replays it, hints followed by the soak, undo and redo,
// and the developer's map tools.
struct Move {
  enum class Kind {
    Step,                 // one arrow press: a step, and the slide that follows it
    Reset,                // the reset button: every closed door opens again
    ToggleWall,           // the map tools: a wall becomes floor, anything else a wall
    ToggleClosedDoor,     // a closed door becomes floor, anything else a closed door
    CloseAllDoorsButOne,  // every door closes but the middle of the bottom wall's
    Undo,                 // takes the last step or reset of this phase back
    Redo,                 // makes the last step or reset taken back again
  };
  Kind kind = Kind::Step;
  Arrow arrow = Arrow::Down;  // for a step
  int x = 0;                  // the cell of a map edit
  int y = 0;

  static constexpr Move StepTo(Arrow arrow) { return {Kind::Step, arrow, 0, 0}; }
  static constexpr Move PressReset() { return {Kind::Reset, Arrow::Down, 0, 0}; }
  static constexpr Move TakeBack() { return {Kind::Undo, Arrow::Down, 0, 0}; }
  static constexpr Move MakeAgain() { return {Kind::Redo, Arrow::Down, 0, 0}; }
  static constexpr Move Edit(Kind kind, int x, int y) { return {kind, Arrow::Down, x, y}; }
  friend constexpr bool operator==(const Move&, const Move&) = default;
};

}  // namespace quarvent
