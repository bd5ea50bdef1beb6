// Generated buildings won by the hint key alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "generator/floor_plan.h"
#include "generator/generator.h"
#include "tests/solver/follow_hints.h"

namespace quarvent::generator {
namespace {

// Two buildings of different sizes: doing what the hints say, and nothing
// else, wins, with the resets that the first hint promised.
TEST(GeneratedBuilding, IsWonByTheHintsAlone) {
  for (const int rooms : {kFewestRooms, kMostRooms}) {
    const std::optional<Building> building = GenerateBuilding(29, Difficulty::Normal, rooms);
    ASSERT_TRUE(building);
    const solver::HintedGame played = solver::FollowHints(building->level);
    EXPECT_TRUE(played.won) << rooms << " rooms";
    EXPECT_EQ(played.resets, played.resetsPromised) << rooms << " rooms";
  }
}

}  // namespace
}  // namespace quarvent::generator
