// The door rule's reach: the positions around a door cell that close with it.
#pragma once

#include "game/board.h"

namespace quarvent {

// Around a door cell the player has left, in the order they are visited: the
// cell itself and up to two steps in each straight direction. Every door cell
// of these positions closes, so two doors must be far enough apart that none
// of them reaches the other.
inline constexpr CellOffset kDoorRuleOffsets[] = {{0, 0}, {1, 0}, {0, 1},  {-1, 0}, {0, -1},
                                                  {2, 0}, {0, 2}, {-2, 0}, {0, -2}};

}  // namespace quarvent
