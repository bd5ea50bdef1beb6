// The hint's planning: the next step of a way to the win with the fewest resets, from the game as
// it stands.
#pragma once

#include <optional>
#include <vector>

#include "game/board.h"
#include "game/hint_finder.h"
#include "game/rules.h"
#include "solver/door_graph.h"
#include "solver/door_trail.h"

namespace quarvent::solver {

// Plans from the game's current state: the player's cell, which doors are open
// and which closed, whether the trap has sprung and whether the escape runs.
//  - before the trap: the way across the trigger row;
//  - trapped: of the ways to the win with the fewest resets (a reset opens
//    every door; walking through a door closes it), the next step: the walk
//    through the next door, the walk to where the reset is pressed, or the
//    reset itself;
//  - in the escape phase: the way to the exit, or the reset when the player is
//    shut in.
// The door graph of the last building asked about is kept, so asking again
// costs a few searches over the board.
class HintPlanner : public HintFinder {
 public:
  Hint Find(const GameState& state) const override;

 private:
  struct Building {
    TMap level;
    DoorGraph graph;
    bool winnable = false;  // a trail through every door exists
    // By region: the fewest resets from the moment the last door closes there
    // to the win (0: the exit is in reach with every door shut, 1: after a
    // reset, -1: never).
    std::vector<int> escapeResets;
    std::vector<int> starts;  // where a trail through every door can begin
    bool allEven = false;     // every region has an even number of door ends
  };
  // What comes next on a way to the win with the fewest resets, once trapped.
  struct Choice {
    int resets = kNever;
    int resetsBefore = kNever;  // of them, before the escape begins
    // Through the first door of a trail of the open doors; to the region where
    // the reset is pressed; or the reset here, followed by the first door of a
    // trail through every door, or by the walk to where the next reset is pressed.
    enum class Next { Trail, WalkTo, ResetThenTrail, ResetThenWalkTo } next = Next::Trail;
    TrailStep first;
    int walkTo = -1;
  };
  static constexpr int kNever = 1 << 20;

  const Building& BuildingOf(const TMap& level) const;
  // For the player on `from` of the building last asked about, with `open`
  // doors and `now` the level with every other door a wall.
  Choice Choose(const DoorGraph& graph, const std::vector<bool>& open, const TMap& now,
                Point from) const;

  mutable std::optional<Building> building_;
};

}  // namespace quarvent::solver
