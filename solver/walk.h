// Shortest key sequences over the board, following the move rule's slide over doors and triggers.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/board.h"
#include "solver/keys.h"

namespace quarvent::solver {

// Which cells a walk may slide over. Walking onto a door cell slides through it
// and closes it, so walks inside a region allow neither.
struct Passage {
  bool doors = false;
  bool triggers = false;
};

// Where one arrow press takes the player from `from`, by the template: onto a
// floor cell next to them, or over a run of passable door or trigger cells
// onto the floor beyond. Nothing when the press is blocked or not allowed.
std::optional<Point> PressResult(const TMap& level, Point from, Arrow arrow, Passage passage);

struct Walk {
  std::vector<Key> keys;
  Point end;
  bool crossesDoor = false;  // some press slides over a door, which closes it
};

// A walk with the fewest presses from `from` to a cell where `isGoal` holds,
// by breadth-first search over the cells; nothing if there is none.
std::optional<Walk> ShortestWalk(const TMap& level, Point from, Passage passage,
                                 const std::function<bool(Point)>& isGoal);

// The arrow from `p` onto a neighbouring exit cell, if there is one: the last press of a win.
std::optional<Arrow> ArrowToExit(const TMap& level, Point p);

}  // namespace quarvent::solver
