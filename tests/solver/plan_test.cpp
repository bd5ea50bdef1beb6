// The winning plan, replayed key by key through the rules from the new game.
#include "solver/plan.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "game/level.h"
#include "game/rules.h"
#include "solver/replay.h"
#include "tests/solver/edited_levels.h"
#include "tests/solver/plan_replay.h"

namespace quarvent::solver {
namespace {

struct LevelCase {
  const char* what;
  std::function<TMap()> level;
  Verdict verdict;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.what; }

const LevelCase kLevels[] = {
    {"built-in level", BuildLevel, Verdict::Solvable},
    {"another odd pair", WithDoorTopRightToLongRoom, Verdict::Solvable},
    {"every region even", WithEveryRegionEven, Verdict::Solvable},
    {"four odd regions", WithoutTopLeftInnerDoor, Verdict::TooManyOddRegions},
    {"two groups of doors", WithDoorsAcrossTheLeftField, Verdict::Disconnected},
    {"no doors", WithoutDoors, Verdict::NoDoors},
    {"door in a corner", WithDoorInACorner, Verdict::UncrossableDoor},
    {"trigger row walled", WithTriggerRowWalled, Verdict::NoRoute},
};

class SolveTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(SolveTest, WinsEverySolvableLevelAndNoOther) {
  const LevelCase& c = GetParam();
  const TMap level = c.level();
  const Solution solution = Solve(level, {kStartX, kStartY});
  EXPECT_EQ(solution.verdict, c.verdict);
  ASSERT_EQ(solution.plan.has_value(), c.verdict == Verdict::Solvable);
  if (!solution.plan) return;

  const Plan& plan = *solution.plan;
  const Replay replay = ReplayPlan(level, plan);
  EXPECT_TRUE(replay.won);
  EXPECT_TRUE(replay.inputOnBeforeEachKey);
  EXPECT_TRUE(replay.resetOnlyOnceTrapped);
  ASSERT_TRUE(replay.keysBeforeEscape);
  EXPECT_EQ(*replay.keysBeforeEscape, plan.escapeBegins);
  const CellCounts eachOnce = [&] {
    CellCounts once = replay.closings;
    for (auto& [cell, count] : once) count = 1;
    return once;
  }();
  EXPECT_EQ(replay.closings, eachOnce);
  // Sixty seconds at three keys a second.
  EXPECT_LE(plan.keys.size() - *replay.keysBeforeEscape, 180u);
  EXPECT_EQ(plan.doorOrder.size(), solution.graph.doors.size());
}

INSTANTIATE_TEST_SUITE_P(Levels, SolveTest, ::testing::ValuesIn(kLevels), [](const auto& info) {
  std::string name = info.param.what;
  for (char& ch : name)
    if (ch == ' ' || ch == '-') ch = '_';
  return name;
});

// Only the keys after the last door race the countdown; the solver keeps them few.
TEST(Solve, LeavesTheBuiltInLevelQuicklyOnceTheEscapeBegins) {
  const Solution solution = Solve(BuildLevel(), {kStartX, kStartY});
  ASSERT_TRUE(solution.plan);
  // The trail can end in the bottom-middle room, right above the ring's
  // bottom: a reset, at most 17 steps to its bottom door, one press through
  // it, 7 along the ring, 12 down to row 47 and the winning press make 39.
  EXPECT_LE(solution.plan->KeysInEscape(), 40u);
}

// The generator's proof: a plan counts only if it wins, with the escape
// beginning where the plan says.
TEST(PlanWins, OnlyForTheWholePlanOfItsOwnLevel) {
  const TMap level = BuildLevel();
  const std::optional<Plan> plan = Solve(level, {kStartX, kStartY}).plan;
  ASSERT_TRUE(plan);
  EXPECT_TRUE(PlanWins(level, *plan));

  Plan shortOfTheExit = *plan;
  shortOfTheExit.keys.pop_back();
  Plan escapeMiscounted = *plan;
  --escapeMiscounted.escapeBegins;
  Plan keyTooMany = *plan;
  keyTooMany.keys.push_back(Arrow::Up);
  const TMap other = WithDoorTopRightToLongRoom();
  const struct {
    const char* what;
    TMap level;
    Plan plan;
  } cases[] = {
      {"last key missing", level, shortOfTheExit},
      {"escape said to begin a key early", level, escapeMiscounted},
      {"a key after the win", level, keyTooMany},
      {"plan of another level", other, *plan},
  };
  for (const auto& c : cases) EXPECT_FALSE(PlanWins(c.level, c.plan)) << c.what;
}

}  // namespace
}  // namespace quarvent::solver
