// Brings a game to its escape phase the way a player does: the trap, then the last door.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "game/rules.h"
#include "tests/support/place_player.h"

namespace quarvent::testing {

// Springs the trap from the trigger row, closes every door but the middle one
// of the bottom wall (the developer's door button) and walks up through that
// one. The player then stands at (23, 31) with the countdown at 60.
// `nowMs` is when the moves are made.
inline void BringToEscapePhase(Game& game, std::int64_t nowMs = 0) {
  GameState& s = game.State();
  PlacePlayer(s, 16, 36);
  game.Apply(Move::StepTo(Arrow::Up), nowMs);
  ASSERT_TRUE(s.ResetButtonShown);
  game.Apply(Move{Move::Kind::CloseAllDoorsButOne}, nowMs);
  PlacePlayer(s, 23, 33);
  game.Apply(Move::StepTo(Arrow::Up), nowMs);
  // A position set up as a player reaches it by walking every door, not a
  // board the player edited.
  s.Edited = false;
  ASSERT_TRUE(s.EscapePhase);
  ASSERT_EQ(s.PlayerY, 31);
}

}  // namespace quarvent::testing
