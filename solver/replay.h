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

// One key of a plan: a move towards the neighbouring cell, or the reset button.
void Press(Game& game, Key key);

}  // namespace quarvent::solver
