// Builds the winning plan: the trap, the way to the trail, the trail, the reset and the way out.
#include "solver/plan.h"

#include <tuple>

#include "solver/walk.h"

namespace quarvent::solver {
namespace {

class PlanBuilder {
 public:
  PlanBuilder(const TMap& level, const DoorGraph& graph, Point start)
      : level_(level), graph_(graph), at_(start) {}

  std::optional<Plan> Build(int trailStart) {
    const int corridor = graph_.RegionAt(at_);
    // Across the trigger row: the trap springs and the level door closes behind.
    if (!Append(ShortestWalk(level_, at_, {.doors = false, .triggers = true},
                             [&](Point p) { return graph_.RegionAt(p) != corridor; }))) {
      return std::nullopt;
    }

    plan_.doorOrder = BuildTrail(graph_, trailStart);
    // Doors crossed on the way to the trail do not count: a reset reopens them.
    const std::optional<Walk> approach = ShortestWalk(
        level_, at_, {.doors = true, .triggers = false}, StandsFor(plan_.doorOrder.front()));
    if (!Append(approach)) return std::nullopt;
    if (approach->crossesDoor) plan_.keys.push_back(Key::Reset);

    plan_.trailBegins = plan_.keys.size();
    for (const TrailStep& step : plan_.doorOrder) {
      if (!Append(ShortestWalk(level_, at_, {}, StandsFor(step)))) return std::nullopt;
      const Crossing crossing = CrossingFrom(step);
      plan_.keys.push_back(crossing.arrow);
      at_ = crossing.land;
    }

    plan_.escapeBegins = plan_.keys.size();
    if (!AppendWayOut()) return std::nullopt;
    plan_.keys.push_back(*ArrowToExit(level_, at_));
    return plan_;
  }

 private:
  bool Append(const std::optional<Walk>& walk) {
    if (!walk) return false;
    plan_.keys.insert(plan_.keys.end(), walk->keys.begin(), walk->keys.end());
    at_ = walk->end;
    return true;
  }

  std::function<bool(Point)> StandsFor(const TrailStep& step) const {
    const Door& door = graph_.doors[step.door];
    return [&door, side = door.SideOf(step.fromRegion)](Point p) {
      for (const Crossing& crossing : door.crossings[side]) {
        if (crossing.stand == p) return true;
      }
      return false;
    };
  }

  Crossing CrossingFrom(const TrailStep& step) const {
    const Door& door = graph_.doors[step.door];
    for (const Crossing& crossing : door.crossings[door.SideOf(step.fromRegion)]) {
      if (crossing.stand == at_) return crossing;
    }
    return {};  // unreachable: the walk ended on a stand cell of this door
  }

  // Every door is closed now. Walks out through the closed doors' rooms if it
  // can, or presses the reset to walk through the doors if that is quicker.
  bool AppendWayOut() {
    const auto canWin = [&](Point p) { return ArrowToExit(level_, p).has_value(); };
    const std::optional<Walk> shut =
        ShortestWalk(level_, at_, {.doors = false, .triggers = true}, canWin);
    const std::optional<Walk> reopened =
        ShortestWalk(level_, at_, {.doors = true, .triggers = true}, canWin);
    if (shut && (!reopened || shut->keys.size() <= reopened->keys.size() + 1)) return Append(shut);
    if (reopened) plan_.keys.push_back(Key::Reset);
    return Append(reopened);
  }

  const TMap& level_;
  const DoorGraph& graph_;
  Point at_;
  Plan plan_;
};

Verdict VerdictOf(TrailVerdict trail) {
  switch (trail) {
    case TrailVerdict::Exists:
      return Verdict::Solvable;
    case TrailVerdict::NoDoors:
      return Verdict::NoDoors;
    case TrailVerdict::UncrossableDoor:
      return Verdict::UncrossableDoor;
    case TrailVerdict::TooManyOddRegions:
      return Verdict::TooManyOddRegions;
    case TrailVerdict::Disconnected:
      return Verdict::Disconnected;
  }
  return Verdict::NoRoute;
}

}  // namespace

Solution Solve(const TMap& level, Point start) {
  Solution solution{.verdict = Verdict::NoRoute, .graph = BuildDoorGraph(level), .plan = {}};
  const TrailVerdict trail = CheckTrail(solution.graph);
  if (trail != TrailVerdict::Exists) {
    solution.verdict = VerdictOf(trail);
    return solution;
  }
  if (!OnBoard(start) || At(level, start) != cellFloor) return solution;
  for (const int trailStart : TrailStartRegions(solution.graph)) {
    std::optional<Plan> plan = PlanBuilder(level, solution.graph, start).Build(trailStart);
    if (!plan) continue;
    const auto cost = [](const Plan& p) { return std::tuple(p.KeysInEscape(), p.keys.size()); };
    if (!solution.plan || cost(*plan) < cost(*solution.plan)) solution.plan = std::move(plan);
  }
  if (solution.plan) solution.verdict = Verdict::Solvable;
  return solution;
}

}  // namespace quarvent::solver
