// Puts the player on a cell as if they had walked there: the fixture of many rule tests.
#pragma once

#include "game/rules.h"

namespace quarvent::testing {

inline void PlacePlayer(GameState& state, int x, int y) {
  state.LiveMap(state.PlayerX, state.PlayerY) = cellFloor;
  state.LiveMap(x, y) = cellPlayer;
  state.PlayerX = x;
  state.PlayerY = y;
}

}  // namespace quarvent::testing
