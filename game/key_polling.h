// The arrow keys and the moves that one key-polling tick makes of their presses.
#pragma once

#include "game/rules.h"

namespace quarvent {

enum class Arrow { Down, Right, Up, Left };

// One key-polling tick with input enabled: each arrow pressed since the last
// tick moves the player once, in the order down, right, up, left, each from
// where the previous move and its slide left the player. `takePress(arrow)` is
// asked for each key only when its turn comes, so a press made while an
// earlier move's message was open still counts in this tick. All four keys are
// asked even after a win in the same tick.
template <typename TakePress>
void MoveByArrowPresses(Game& game, TakePress&& takePress) {
  const GameState& s = game.State();
  if (takePress(Arrow::Down)) game.MovePlayer(s.PlayerX, s.PlayerY + 1);
  if (takePress(Arrow::Right)) game.MovePlayer(s.PlayerX + 1, s.PlayerY);
  if (takePress(Arrow::Up)) game.MovePlayer(s.PlayerX, s.PlayerY - 1);
  if (takePress(Arrow::Left)) game.MovePlayer(s.PlayerX - 1, s.PlayerY);
}

}  // namespace quarvent
