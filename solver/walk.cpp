// Breadth-first search over the cells the player can reach press by press.
#include "solver/walk.h"

#include <algorithm>

namespace quarvent::solver {

std::optional<Point> PressResult(const TMap& level, Point from, Arrow arrow, Passage passage) {
  const auto passable = [&](Cell cell) {
    return (passage.doors && cell == cellOpenDoor) || (passage.triggers && cell == cellTrigger);
  };
  Point to = Neighbour(from, arrow);
  while (OnBoard(to) && passable(At(level, to))) to = Neighbour(to, arrow);
  if (!OnBoard(to) || At(level, to) != cellFloor) return std::nullopt;
  return to;
}

std::optional<Walk> ShortestWalk(const TMap& level, Point from, Passage passage,
                                 const std::function<bool(Point)>& isGoal) {
  struct Arrival {
    bool reached = false;
    Point from;
    Arrow arrow = Arrow::Up;
  };
  std::vector<Arrival> arrivals(BoardCells);
  arrivals[CellIndex(from)].reached = true;
  std::vector<Point> queue = {from};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const Point at = queue[i];
    if (isGoal(at)) {
      Walk walk{.keys = {}, .end = at};
      for (Point p = at; p != from; p = arrivals[CellIndex(p)].from) {
        const Arrival& arrival = arrivals[CellIndex(p)];
        walk.keys.push_back(arrival.arrow);
        walk.crossesDoor |= At(level, Neighbour(arrival.from, arrival.arrow)) == cellOpenDoor;
      }
      std::reverse(walk.keys.begin(), walk.keys.end());
      return walk;
    }
    for (const Arrow arrow : kSearchOrder) {
      const std::optional<Point> next = PressResult(level, at, arrow, passage);
      if (!next || arrivals[CellIndex(*next)].reached) continue;
      arrivals[CellIndex(*next)] = {true, at, arrow};
      queue.push_back(*next);
    }
  }
  return std::nullopt;
}

std::optional<Arrow> ArrowToExit(const TMap& level, Point p) {
  for (const Arrow arrow : kSearchOrder) {
    const Point next = Neighbour(p, arrow);
    if (OnBoard(next) && At(level, next) == cellExit) return arrow;
  }
  return std::nullopt;
}

}  // namespace quarvent::solver
