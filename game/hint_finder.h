// What the hint key shows: the next step of a way to the win from where the game stands.
#pragma once

#include <vector>

#include "game/arrow.h"

namespace quarvent {

struct GameState;

// A cell of the board that the hint marks.
struct MarkedCell {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(MarkedCell, MarkedCell) = default;
};

// The next step of a way to the win: a walk (to the trigger row, through the
// next door, or to the exit) or the reset button. The mark shows the walk; for
// a reset it shows the walk that begins after the reset.
struct Hint {
  enum class Step { None, Walk, Reset };
  Step step = Step::None;
  std::vector<Arrow> keys;       // the walk's arrow presses; none for a reset
  std::vector<MarkedCell> mark;  // the cells the walk crosses, the player's own cell left out
  int resetsToWin = -1;          // the fewest resets from here to the win; -1 without a way
};

// Finds the hint for a game's current state. The rules hold one when the
// program hands them one; the planning itself lives with the solver.
class HintFinder {
 public:
  virtual ~HintFinder() = default;
  virtual Hint Find(const GameState& state) const = 0;
};

}  // namespace quarvent
