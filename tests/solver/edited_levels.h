// Copies of the built-in level with a few cells changed, to test levels the solver has not seen.
#pragma once

#include "game/board.h"
#include "game/level.h"
#include "solver/keys.h"

namespace quarvent::solver {

// The level with every cell of the rectangle first..last set to `cell`.
inline TMap Edited(TMap level, Point first, Point last, Cell cell) {
  for (int x = first.x; x <= last.x; ++x)
    for (int y = first.y; y <= last.y; ++y) level(x, y) = cell;
  return level;
}

// The door between the top-left room and the room below it becomes wall:
// both rooms keep three doors, next to the top-right room's three and the
// bottom-middle room's five, so four regions are odd.
inline TMap WithoutTopLeftInnerDoor() { return Edited(BuildLevel(), {4, 10}, {6, 10}, cellWall); }

// A new door joins the top-right room (then four doors) to the long room on
// the right (then five): the odd pair moves.
inline TMap WithDoorTopRightToLongRoom() {
  return Edited(BuildLevel(), {27, 4}, {27, 6}, cellOpenDoor);
}

// One more door from the ring into the top-right room and one into the
// bottom-middle room: every region is even.
inline TMap WithEveryRegionEven() {
  return Edited(Edited(BuildLevel(), {26, 2}, {26, 2}, cellOpenDoor), {16, 32}, {16, 32},
                cellOpenDoor);
}

// Two doors across the field left of the corridor make a second group of doors.
inline TMap WithDoorsAcrossTheLeftField() {
  TMap level = Edited(BuildLevel(), {0, 42}, {11, 42}, cellWall);
  return Edited(Edited(level, {1, 42}, {3, 42}, cellOpenDoor), {5, 42}, {7, 42}, cellOpenDoor);
}

inline TMap WithoutDoors() {
  TMap level = BuildLevel();
  for (int x = 0; x < BoardWidth; ++x)
    for (int y = 0; y < BoardHeight; ++y)
      if (level(x, y) == cellOpenDoor) level(x, y) = cellWall;
  return level;
}

// A door cell in the building's top-right corner has floor on two sides but
// wall straight across from each, so it cannot be walked through.
inline TMap WithDoorInACorner() { return Edited(BuildLevel(), {31, 2}, {31, 2}, cellOpenDoor); }

inline TMap WithTriggerRowWalled() { return Edited(BuildLevel(), {14, 35}, {19, 35}, cellWall); }

}  // namespace quarvent::solver
