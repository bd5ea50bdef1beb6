// Breadth-first search over the cells the player can reach press by press.
#include "solver/walk.h"

#include <algorithm>

#include "game/slide.h"

namespace quarvent::solver {

// The game's own slide, on the level alone: a cell may be entered when it is
// floor, or a door or trigger cell that the passage allows.
std::optional<Point> PressResult(const TMap& level, Point from, Arrow arrow, Passage passage) {
  std::optional<Point> end;
  Slide(level, from.x, from.y, arrow, [&](int x, int y) {
    if (!quarvent::OnBoard(x, y)) return false;
    const Cell cell = level(x, y);
    if (cell == cellFloor) end = Point{x, y};
    return cell == cellFloor || (passage.doors && cell == cellOpenDoor) ||
           (passage.triggers && cell == cellTrigger);
  });
  return end;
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
