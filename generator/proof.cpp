// Level check, solver and replay, in the order of their cost.
#include "generator/proof.h"

#include "game/level_check.h"
#include "game/rules.h"
#include "solver/replay.h"

namespace quarvent::generator {

std::optional<solver::Plan> ProveBuilding(const TMap& level, std::size_t mostEscapeKeys) {
  if (!CheckLevel(level).empty()) return std::nullopt;
  solver::Solution solution = solver::Solve(level, {kStartX, kStartY});
  if (!solution.plan || solution.plan->KeysInEscape() > mostEscapeKeys) return std::nullopt;
  if (!solver::PlanWins(level, *solution.plan)) return std::nullopt;
  return std::move(solution.plan);
}

}  // namespace quarvent::generator
