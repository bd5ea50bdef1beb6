// The proof that a building can be won, as the game will play it.
#pragma once

#include <cstddef>
#include <optional>

#include "game/board.h"
#include "solver/plan.h"

namespace quarvent::generator {

// The most keys a proven building's plan may need once the escape has begun.
// The countdown gives 60 seconds, about 180 presses at three a second; a
// third of that leaves a player who hesitates or takes a longer way ample time.
inline constexpr std::size_t kMostEscapeKeys = 60;

// The winning plan of a building that the game accepts (the level check
// passes), the solver wins with at most `mostEscapeKeys` keys after the escape
// begins, and the plan, pressed key by key through the rules from a new game,
// wins. Nothing for any other building.
std::optional<solver::Plan> ProveBuilding(const TMap& level,
                                          std::size_t mostEscapeKeys = kMostEscapeKeys);

}  // namespace quarvent::generator
