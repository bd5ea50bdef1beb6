// The regions of a level and the doors between them, derived from the level's template.
#pragma once

#include <array>
#include <vector>

#include "game/board.h"
#include "solver/keys.h"

namespace quarvent::solver {

// One way through a door: standing on `stand` and pressing `arrow` slides the
// player over the door's cells onto `land`, and the door closes behind them.
struct Crossing {
  Point stand;
  Arrow arrow = Arrow::Up;
  Point land;
};

// A connected run of door cells that joins two regions (or one region to itself).
struct Door {
  std::vector<Point> cells;                        // in board storage order
  std::array<int, 2> regions = {-1, -1};           // the regions on either side
  std::array<std::vector<Crossing>, 2> crossings;  // [i]: the ways from regions[i]

  // 0 or 1: the side of the door that `region` lies on.
  int SideOf(int region) const { return region == regions[0] ? 0 : 1; }
  int RegionBeyond(int region) const { return regions[1 - SideOf(region)]; }
};

// Regions are 4-connected areas of floor cells; walls, doors, triggers and
// exits separate them. Regions and doors are numbered in board storage order.
struct DoorGraph {
  std::vector<int> regionOfCell;        // by CellIndex; -1 for cells that are not floor
  std::vector<Point> regionFirstCells;  // names each region by its first cell
  std::vector<Door> doors;
  // Door runs that cannot be walked through both ways between exactly two
  // regions: such a door never closes, so the level door never opens.
  std::vector<std::vector<Point>> uncrossableDoors;

  int RegionAt(Point p) const { return regionOfCell[CellIndex(p)]; }
  int RegionCount() const { return static_cast<int>(regionFirstCells.size()); }
  // How many door ends each region has; a door from a region to itself counts twice.
  std::vector<int> Degrees() const;
};

DoorGraph BuildDoorGraph(const TMap& level);

}  // namespace quarvent::solver
