// Fewest resets to the win from any position, by Euler's rule on the doors still open.
#include "solver/hint.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "solver/door_trail.h"
#include "solver/walk.h"

namespace quarvent::solver {
namespace {

// The cells a row of presses crosses on `map`: each press moves one cell and
// slides on over the door and trigger cells that `passage` lets it pass.
std::vector<MarkedCell> CellsCrossed(const TMap& map, Point from, const std::vector<Arrow>& keys,
                                     Passage passage) {
  std::vector<MarkedCell> cells;
  Point at = from;
  for (const Arrow arrow : keys) {
    const std::optional<Point> to = PressResult(map, at, arrow, passage);
    Point p = Neighbour(at, arrow);
    cells.push_back({p.x, p.y});
    if (!to) break;  // the last press of a way out steps onto the exit
    while (p != *to) {
      p = Neighbour(p, arrow);
      cells.push_back({p.x, p.y});
    }
    at = *to;
  }
  return cells;
}

// The walk as a hint: its keys and the cells it crosses.
Hint WalkHint(const TMap& map, Point from, std::vector<Arrow> keys, Passage passage, int resets) {
  Hint hint{.step = Hint::Step::Walk, .keys = {}, .mark = {}, .resetsToWin = resets};
  hint.mark = CellsCrossed(map, from, keys, passage);
  hint.keys = std::move(keys);
  return hint;
}

std::vector<Arrow> ArrowsOf(const std::vector<Key>& keys) {
  std::vector<Arrow> arrows;
  for (const Key key : keys) arrows.push_back(key.ArrowKey());
  return arrows;
}

// The level as the player finds it now: every door cell that is not open is a wall.
TMap DoorsAsTheyAre(const GameState& state) {
  TMap map = state.TemplateMap;
  for (int x = 0; x < BoardWidth; ++x) {
    for (int y = 0; y < BoardHeight; ++y) {
      if (map(x, y) == cellOpenDoor && state.LiveMap(x, y) != cellOpenDoor) map(x, y) = cellWall;
    }
  }
  return map;
}

// The door graph with only the doors in `keep`; `original` maps its doors back.
DoorGraph WithDoors(const DoorGraph& graph, const std::vector<bool>& keep,
                    std::vector<int>& original) {
  DoorGraph sub;
  sub.regionOfCell = graph.regionOfCell;
  sub.regionFirstCells = graph.regionFirstCells;
  original.clear();
  for (int door = 0; door < static_cast<int>(graph.doors.size()); ++door) {
    if (!keep[door]) continue;
    sub.doors.push_back(graph.doors[door]);
    original.push_back(door);
  }
  return sub;
}

bool Contains(const std::vector<int>& regions, int region) {
  return std::find(regions.begin(), regions.end(), region) != regions.end();
}

// The walk from `from` through the first door of `trail` (all inside one
// region, then the crossing), on a level where that door is open.
std::optional<std::vector<Arrow>> ThroughFirstDoor(const TMap& level, const DoorGraph& graph,
                                                   Point from, const TrailStep& first) {
  const Door& door = graph.doors[first.door];
  const std::vector<Crossing>& crossings = door.crossings[door.SideOf(first.fromRegion)];
  const auto stands = [&](Point p) {
    return std::any_of(crossings.begin(), crossings.end(),
                       [&](const Crossing& c) { return c.stand == p; });
  };
  const std::optional<Walk> walk = ShortestWalk(level, from, {}, stands);
  if (!walk) return std::nullopt;
  std::vector<Arrow> keys = ArrowsOf(walk->keys);
  for (const Crossing& crossing : crossings) {
    if (crossing.stand == walk->end) keys.push_back(crossing.arrow);
  }
  keys.resize(walk->keys.size() + 1);
  return keys;
}

// Where a trail through every door from `start` ends: at the other odd region,
// or where it began when every region is even.
int TrailEnd(const std::vector<int>& starts, bool allEven, int start) {
  if (allEven || starts.size() != 2) return start;
  return starts[0] == start ? starts[1] : starts[0];
}

}  // namespace

const HintPlanner::Building& HintPlanner::BuildingOf(const TMap& level) const {
  if (building_ && building_->level == level) return *building_;
  Building b;
  b.level = level;
  b.graph = BuildDoorGraph(level);
  b.winnable = CheckTrail(b.graph) == TrailVerdict::Exists;
  if (b.winnable) b.starts = TrailStartRegions(b.graph);
  const std::vector<int> degrees = b.graph.Degrees();
  b.allEven = std::all_of(degrees.begin(), degrees.end(), [](int d) { return d % 2 == 0; });
  b.escapeResets.assign(b.graph.RegionCount(), -1);
  for (int region = 0; region < b.graph.RegionCount(); ++region) {
    const Point from = b.graph.regionFirstCells[region];
    const auto canWin = [&](Point p) { return ArrowToExit(level, p).has_value(); };
    if (ShortestWalk(level, from, {.doors = false, .triggers = true}, canWin)) {
      b.escapeResets[region] = 0;
    } else if (ShortestWalk(level, from, {.doors = true, .triggers = true}, canWin)) {
      b.escapeResets[region] = 1;
    }
  }
  building_ = std::move(b);
  return *building_;
}

Hint HintPlanner::Find(const GameState& state) const {
  const Building& b = BuildingOf(state.TemplateMap);
  const TMap& level = b.level;
  const DoorGraph& graph = b.graph;
  const Point player{state.PlayerX, state.PlayerY};
  if (!b.winnable || !OnBoard(player) || At(level, player) != cellFloor) return {};
  if (state.EscapePhase) {
    // The way out through the doors as they are; when the player is shut in,
    // a reset first, then the way through the reopened doors.
    const TMap now = DoorsAsTheyAre(state);
    const auto canWin = [&](Point p) { return ArrowToExit(level, p).has_value(); };
    const Passage passage{.doors = true, .triggers = true};
    if (const std::optional<Walk> out = ShortestWalk(now, player, passage, canWin)) {
      std::vector<Arrow> keys = ArrowsOf(out->keys);
      keys.push_back(*ArrowToExit(level, out->end));
      return WalkHint(now, player, std::move(keys), passage, 0);
    }
    const std::optional<Walk> out = ShortestWalk(level, player, passage, canWin);
    if (!out) return {};
    std::vector<Arrow> keys = ArrowsOf(out->keys);
    keys.push_back(*ArrowToExit(level, out->end));
    Hint hint = WalkHint(level, player, std::move(keys), passage, 1);
    hint.step = Hint::Step::Reset;
    hint.keys.clear();
    return hint;
  }

  if (!state.ResetButtonShown) {
    // Before the trap: across the trigger row, by the shortest way.
    const int corridor = graph.RegionAt(player);
    const Passage passage{.doors = false, .triggers = true};
    const std::optional<Walk> across = ShortestWalk(level, player, passage, [&](Point p) {
      return graph.RegionAt(p) >= 0 && graph.RegionAt(p) != corridor;
    });
    if (!across) return {};
    const std::vector<bool> allOpen(graph.doors.size(), true);
    const Choice after = Choose(graph, allOpen, level, across->end);
    if (after.resets >= kNever) return {};
    return WalkHint(level, player, ArrowsOf(across->keys), passage, after.resets);
  }

  std::vector<bool> open(graph.doors.size(), true);
  for (std::size_t door = 0; door < graph.doors.size(); ++door) {
    for (const Point cell : graph.doors[door].cells) {
      if (At(state.LiveMap, cell) != cellOpenDoor) open[door] = false;
    }
  }
  const TMap now = DoorsAsTheyAre(state);
  const Choice choice = Choose(graph, open, now, player);
  if (choice.resets >= kNever) return {};
  const Passage throughDoors{.doors = true, .triggers = false};
  const auto walkTo = [&](const TMap& map, int region) {
    return ShortestWalk(map, player, throughDoors,
                        [&](Point p) { return graph.RegionAt(p) == region; });
  };
  Hint hint;
  switch (choice.next) {
    case Choice::Next::Trail:
    case Choice::Next::ResetThenTrail: {
      const std::optional<std::vector<Arrow>> keys =
          ThroughFirstDoor(level, graph, player, choice.first);
      if (!keys) return {};
      hint = WalkHint(level, player, *keys, throughDoors, choice.resets);
      break;
    }
    case Choice::Next::WalkTo:
    case Choice::Next::ResetThenWalkTo: {
      const TMap& map = choice.next == Choice::Next::WalkTo ? now : level;
      const std::optional<Walk> walk = walkTo(map, choice.walkTo);
      if (!walk) return {};
      hint = WalkHint(map, player, ArrowsOf(walk->keys), throughDoors, choice.resets);
      break;
    }
  }
  if (choice.next == Choice::Next::ResetThenTrail || choice.next == Choice::Next::ResetThenWalkTo) {
    hint.step = Hint::Step::Reset;
    hint.keys.clear();
  }
  return hint;
}

// Every way to the win after the trap is some walks and resets. The last
// reset before the escape (if any) is pressed where a trail through every door
// begins, and that trail's end decides whether the way out needs one more
// reset. Before it, one reset suffices when that start is in reach through the
// open doors, two otherwise (one reset opens the way there). Without a reset,
// the open doors themselves must form a trail from where the player stands.
HintPlanner::Choice HintPlanner::Choose(const DoorGraph& graph, const std::vector<bool>& open,
                                        const TMap& now, Point from) const {
  const Building& b = *building_;
  const int region = graph.RegionAt(from);
  const auto escapeResets = [&](int r) {
    return b.escapeResets[r] < 0 ? kNever : b.escapeResets[r];
  };
  Choice best;
  const auto consider = [&](const Choice& c) {
    if (std::tie(c.resets, c.resetsBefore) < std::tie(best.resets, best.resetsBefore)) best = c;
  };

  std::vector<int> original;
  const DoorGraph openDoors = WithDoors(graph, open, original);
  if (!openDoors.doors.empty() && CheckTrail(openDoors) == TrailVerdict::Exists &&
      Contains(TrailStartRegions(openDoors), region)) {
    const std::vector<TrailStep> trail = BuildTrail(openDoors, region);
    TrailStep first = trail.front();
    first.door = original[first.door];
    consider({escapeResets(trail.back().toRegion), 0, Choice::Next::Trail, first, -1});
  }

  for (const int start : b.starts) {
    const int resets = 1 + escapeResets(TrailEnd(b.starts, b.allEven, start));
    if (start == region) {
      consider({resets, 1, Choice::Next::ResetThenTrail, BuildTrail(graph, region).front(), -1});
      continue;
    }
    const bool inReach = ShortestWalk(now, from, {.doors = true, .triggers = false}, [&](Point p) {
                           return graph.RegionAt(p) == start;
                         }).has_value();
    if (inReach) consider({resets, 1, Choice::Next::WalkTo, {}, start});
    consider({resets + 1, 2, Choice::Next::ResetThenWalkTo, {}, start});
  }
  return best;
}

}  // namespace quarvent::solver
