// Doors for a walled building: every room reached, and one walk through all doors possible.
#pragma once

#include <optional>

#include "game/board.h"
#include "generator/random.h"

namespace quarvent::generator {

inline constexpr int kFewestDoors = 12;

// How many doors a building is given: at least `fewest`, and aiming at a
// number between `low` and `high` before the odd regions are evened out.
struct DoorRange {
  int fewest = kFewestDoors;
  int low = kFewestDoors;
  int high = kFewestDoors;
};

// Places doors of 3 cells in the straight walls between two rooms, or between
// a room and the ring outside, keeping at least one wall cell between a door
// and the corner or junction at either end of its wall, and keeping every
// door out of the door rule's reach of the others. First a tree of doors
// that reaches every room, then more doors at random, then doors added or
// taken away until at most two regions have an odd number of doors, so that
// one walk can pass every door exactly once. Nothing when that fails.
std::optional<TMap> PlaceDoors(Random& random, const TMap& walls, int rooms, DoorRange doors);

}  // namespace quarvent::generator
