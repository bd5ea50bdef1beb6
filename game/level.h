// The one built-in level of the game.
#pragma once

#include "game/board.h"

namespace quarvent {

// The level as a board: walls, doors, the trigger row and the exit, no player.
TMap BuildLevel();

}  // namespace quarvent
