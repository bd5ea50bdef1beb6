// The whole winning plan for a level, from the new game to the winning press.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/board.h"
#include "solver/door_graph.h"
#include "solver/door_trail.h"
#include "solver/keys.h"

namespace quarvent::solver {

// The keys in the order they are pressed: up across the trigger row (the trap
// springs), to where the trail begins (then a reset if a door closed on the
// way), every door exactly once (the last one starts the escape phase), a
// reset if the player is shut in, and out to the exit.
struct Plan {
  std::vector<Key> keys;
  std::vector<TrailStep> doorOrder;
  std::size_t trailBegins = 0;   // index of the first key of the trail
  std::size_t escapeBegins = 0;  // index of the first key after the last door closed

  std::size_t KeysInEscape() const { return keys.size() - escapeBegins; }
};

enum class Verdict {
  Solvable,
  NoDoors,
  UncrossableDoor,
  TooManyOddRegions,
  Disconnected,
  NoRoute,  // a trail exists, but the start, the trigger row or the exit is out of reach
};

struct Solution {
  Verdict verdict = Verdict::NoRoute;
  DoorGraph graph;
  std::optional<Plan> plan;  // only when solvable
};

// Solves a level template for a player starting at `start`. Of the possible
// trails it picks the one with the fewest keys after the escape phase begins,
// since those race the countdown.
Solution Solve(const TMap& level, Point start);

}  // namespace quarvent::solver
