// The winning plan, replayed key by key through the rules from the new game.
#include "devtools/solver/plan.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "game/level.h"
#include "game/rules.h"
#include "tests/solver/edited_levels.h"
#include "tests/support/recording_presentation.h"

namespace quarvent::solver {
namespace {

using CellCounts = std::map<std::pair<int, int>, int>;

// What watching the board between the keys of a plan showed.
struct Replay {
  bool won = false;  // input off after the last key, in the escape phase
  bool inputOnBeforeEachKey = true;
  bool resetOnlyOnceTrapped = true;  // the reset button shows from the trap on
  std::optional<std::size_t> keysBeforeEscape;
  // For each template door cell: how often it closed after the last reset
  // before the escape phase began.
  CellCounts closings;
};

void Press(Game& game, Key key) {
  const GameState& s = game.State();
  if (key == Key::Reset) {
    game.ResetDoors();
  } else {
    const Point to = Neighbour({s.PlayerX, s.PlayerY}, key);
    game.MovePlayer(to.x, to.y);
  }
}

Replay ReplayPlan(const TMap& level, const Plan& plan) {
  ::quarvent::testing::RecordingPresentation presentation;
  Game game{presentation};
  game.NewGame();
  GameState& s = game.State();
  s.TemplateMap = level;
  s.LiveMap = level;
  s.LiveMap(s.PlayerX, s.PlayerY) = cellPlayer;

  Replay replay;
  for (int x = 0; x < BoardWidth; ++x)
    for (int y = 0; y < BoardHeight; ++y)
      if (level(x, y) == cellOpenDoor) replay.closings[{x, y}] = 0;
  for (std::size_t i = 0; i < plan.keys.size(); ++i) {
    replay.inputOnBeforeEachKey &= s.InputEnabled;
    const TMap before = s.LiveMap;
    Press(game, plan.keys[i]);
    if (replay.keysBeforeEscape) continue;
    if (plan.keys[i] == Key::Reset) {
      replay.resetOnlyOnceTrapped &=
          s.LiveMap(kLevelDoorFirstColumn, kLevelDoorRow) == cellLevelDoor;
      for (auto& [cell, count] : replay.closings) count = 0;
    }
    for (auto& [cell, count] : replay.closings) {
      const auto [x, y] = cell;
      count += before(x, y) == cellOpenDoor && s.LiveMap(x, y) == cellClosedDoor ? 1 : 0;
    }
    if (s.EscapePhase) replay.keysBeforeEscape = i + 1;
  }
  replay.won = !s.InputEnabled && s.EscapePhase;
  return replay;
}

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

}  // namespace
}  // namespace quarvent::solver
