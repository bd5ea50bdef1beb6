// Finds the floor regions and the door runs of a level and how each door is crossed.
#include "solver/door_graph.h"

#include <algorithm>
#include <set>
#include <utility>

namespace quarvent::solver {
namespace {

// All cells 4-connected to `from` whose code is `code`, in board storage order.
std::vector<Point> ConnectedCells(const TMap& level, Point from, Cell code) {
  std::vector<bool> seen(BoardCells, false);
  std::vector<Point> found = {from};
  seen[CellIndex(from)] = true;
  // `found` is both the result and the queue: cells are appended while the loop walks it, so it
  // goes by index, as push_back may move the elements. Marking a cell as seen when it is appended
  // keeps it from entering twice.
  for (std::size_t i = 0; i < found.size(); ++i) {
    for (const Arrow arrow : kSearchOrder) {
      const Point next = Neighbour(found[i], arrow);
      if (OnBoard(next) && !seen[CellIndex(next)] && At(level, next) == code) {
        seen[CellIndex(next)] = true;
        found.push_back(next);
      }
    }
  }
  std::sort(found.begin(), found.end(),
            [](Point a, Point b) { return CellIndex(a) < CellIndex(b); });
  return found;
}

// Fills in the door's regions and crossings; false if it does not join
// exactly two regions (or one to itself) both ways.
bool ConnectDoor(const TMap& level, const DoorGraph& graph, Door& door) {
  const auto inDoor = [&](Point p) {
    return std::find(door.cells.begin(), door.cells.end(), p) != door.cells.end();
  };
  std::vector<std::pair<std::pair<int, int>, Crossing>> found;  // (from, to) region
  for (const Point cell : door.cells) {
    for (const Arrow arrow : kSearchOrder) {
      const Point stand = Neighbour(cell, Opposite(arrow));
      // In a two-cell run crossed lengthwise, only the end cell has floor behind it; the other has
      // a door cell there and is skipped, so this crossing is found once per direction.
      if (!OnBoard(stand) || At(level, stand) != cellFloor) continue;
      Point land = cell;
      while (OnBoard(land) && inDoor(land)) land = Neighbour(land, arrow);
      // The slide leaves the run in a straight line, so a bend that ends at a wall, a trigger or
      // the board's edge gives no crossing.
      if (!OnBoard(land) || At(level, land) != cellFloor) continue;
      found.push_back({{graph.RegionAt(stand), graph.RegionAt(land)}, {stand, arrow, land}});
    }
  }
  std::set<std::pair<int, int>> ways;
  for (const auto& [fromTo, crossing] : found) ways.insert(fromTo);
  const auto [a, b] = ways.empty() ? std::pair{-1, -1} : *ways.begin();
  // Between regions 2 and 5 the ways must be exactly (2,5) and (5,2): (2,5) alone fails, and so
  // does a third region. For a door from region 3 to itself both pairs are (3,3), which the set
  // holds once.
  const bool joinsTwo = ways == std::set<std::pair<int, int>>{{a, b}, {b, a}};
  if (ways.empty() || !joinsTwo) return false;
  door.regions = {a, b};
  for (const auto& [fromTo, crossing] : found) {
    // When both regions are the same, SideOf gives 0, so every crossing lands in crossings[0] and
    // crossings[1] stays empty.
    door.crossings[door.SideOf(fromTo.first)].push_back(crossing);
  }
  return true;
}

}  // namespace

std::vector<int> DoorGraph::Degrees() const {
  std::vector<int> degrees(regionFirstCells.size(), 0);
  for (const Door& door : doors) {
    ++degrees[door.regions[0]];
    ++degrees[door.regions[1]];
  }
  return degrees;
}

DoorGraph BuildDoorGraph(const TMap& level) {
  DoorGraph graph;
  graph.regionOfCell.assign(BoardCells, -1);
  std::vector<bool> inDoor(BoardCells, false);
  for (int x = 0; x < BoardWidth; ++x) {
    for (int y = 0; y < BoardHeight; ++y) {
      const Point p{x, y};
      if (At(level, p) != cellFloor || graph.RegionAt(p) >= 0) continue;
      for (const Point cell : ConnectedCells(level, p, cellFloor)) {
        // RegionCount() grows only with the push_back after this loop, so the whole area gets the
        // same number, starting at 0.
        graph.regionOfCell[CellIndex(cell)] = graph.RegionCount();
      }
      graph.regionFirstCells.push_back(p);
    }
  }
  // Doors need a second pass, because ConnectDoor reads the region numbers on both sides.
  for (int x = 0; x < BoardWidth; ++x) {
    for (int y = 0; y < BoardHeight; ++y) {
      const Point p{x, y};
      if (At(level, p) != cellOpenDoor || inDoor[CellIndex(p)]) continue;
      Door door;
      door.cells = ConnectedCells(level, p, cellOpenDoor);
      for (const Point cell : door.cells) inDoor[CellIndex(cell)] = true;
      if (ConnectDoor(level, graph, door)) {
        graph.doors.push_back(std::move(door));
      } else {
        graph.uncrossableDoors.push_back(std::move(door.cells));
      }
    }
  }
  return graph;
}

}  // namespace quarvent::solver
