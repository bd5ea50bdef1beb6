// The moves that one key-polling tick makes of the arrow presses waiting for it.
#pragma once

#include "game/arrow.h"
#include "game/rules.h"

namespace quarvent {

// One key-polling tick with input enabled: each arrow pressed since the last
// tick moves the player once, in the order down, right, up, left, each from
// where the previous move and its slide left the player. `takePress(arrow)` is
// asked for each key only when its turn comes, so a press made while an
// earlier move's message was open still counts in this tick. Every key's press
// is taken, but once a win in this tick has turned input off, no more moves.
// While the game is paused every press is taken and dropped.
template <typename TakePress>
void MoveByArrowPresses(Game& game, TakePress&& takePress) {
  const GameState& s = game.State();
  for (const Arrow arrow : kArrows) {
    const CellOffset step = StepOf(arrow);
    if (takePress(arrow) && game.TakesMoves())
      game.MovePlayer(s.PlayerX + step.dx, s.PlayerY + step.dy);
  }
}

}  // namespace quarvent
