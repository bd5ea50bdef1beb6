// Plays a plan key by key through the game's own rules, from a new game on the level.
#pragma once

#include "game/board.h"
#include "game/rules.h"
#include "solver/plan.h"

namespace quarvent::solver {

// True when the plan wins the level: the escape phase begins with the key at
// plan.escapeBegins and the last key steps onto the exit. The rules run
// without a window; their sounds and messages go nowhere.
bool PlanWins(const TMap& level, const Plan& plan);

// One key of a plan as the rules' move: a step, or the reset button.
Move MoveOf(Key key);
// Applies one key of a plan to the game. The key that starts the escape phase
// also opens the level door, as the game does once its message has been read.
void Press(Game& game, Key key);

}  // namespace quarvent::solver
