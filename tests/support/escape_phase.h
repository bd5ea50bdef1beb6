// Brings a game to its escape phase the way a player does: the trap, then the last door.
#pragma once

#include <gtest/gtest.h>

#include "game/rules.h"
#include "tests/support/place_player.h"

namespace quarvent::testing {

// Springs the trap from the trigger row, closes every door but the middle one
// of the bottom wall (the developer's door button) and walks up through that
// one. The player then stands at (23, 31) with the countdown at 60.
inline void BringToEscapePhase(Game& game) {
  GameState& s = game.State();
  PlacePlayer(s, 16, 36);
  game.MovePlayer(16, 35);
  ASSERT_TRUE(s.ResetButtonShown);
  game.CloseAllDoorsButOne();
  PlacePlayer(s, 23, 33);
  game.MovePlayer(23, 32);
  ASSERT_TRUE(s.EscapePhase);
  ASSERT_EQ(s.PlayerY, 31);
}

}  // namespace quarvent::testing
