// The walls of a new building: rooms divided out of its rectangle, some joined into L shapes.
#pragma once

#include <optional>

#include "game/board.h"
#include "generator/random.h"

namespace quarvent::generator {

// The building's outer wall; everything outside it stays as in the built-in
// level: the ring of floor around it, the trigger row, the corridor, the exit.
inline constexpr int kBuildingLeft = 2;
inline constexpr int kBuildingRight = 31;
inline constexpr int kBuildingTop = 2;
inline constexpr int kBuildingBottom = 32;

inline constexpr int kFewestRooms = 6;
inline constexpr int kMostRooms = 14;

constexpr bool InBuilding(int x, int y) {
  return x >= kBuildingLeft && x <= kBuildingRight && y >= kBuildingTop && y <= kBuildingBottom;
}

// The built-in level with its building replaced by `rooms` rooms (between
// kFewestRooms and kMostRooms) and no doors yet. Rooms are at least 3 cells
// wide, separated by walls one cell thick. Nothing when the division runs out
// of rooms large enough to divide.
std::optional<TMap> DrawRooms(Random& random, int rooms);

}  // namespace quarvent::generator
