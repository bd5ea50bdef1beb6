// Euler's rule on the door graph and the trail through every door.
#include "solver/door_trail.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "game/level.h"
#include "tests/solver/edited_levels.h"

namespace quarvent::solver {
namespace {

struct VerdictCase {
  const char* what;
  std::function<TMap()> level;
  TrailVerdict verdict;
};

// A trail through every door needs all doors in one connected group and either no region or
// exactly two with an odd number of doors. The moved pair shows this: the top-right room goes from
// three doors to four and the long room from four to five, so two odd regions remain.
TEST(CheckTrail, FollowsEulersRule) {
  const VerdictCase cases[] = {
      {"built-in level", BuildLevel, TrailVerdict::Exists},
      {"four odd regions", WithoutTopLeftInnerDoor, TrailVerdict::TooManyOddRegions},
      {"another odd pair", WithDoorTopRightToLongRoom, TrailVerdict::Exists},
      {"every region even", WithEveryRegionEven, TrailVerdict::Exists},
      {"two groups of doors", WithDoorsAcrossTheLeftField, TrailVerdict::Disconnected},
      {"no doors", WithoutDoors, TrailVerdict::NoDoors},
      {"door in a corner", WithDoorInACorner, TrailVerdict::UncrossableDoor},
  };
  for (const VerdictCase& c : cases) {
    EXPECT_EQ(CheckTrail(BuildDoorGraph(c.level())), c.verdict) << c.what;
  }
}

TEST(TrailStartRegions, AreTheTwoOddRoomsOfTheBuiltInLevel) {
  const DoorGraph graph = BuildDoorGraph(BuildLevel());
  const std::vector<int> starts = TrailStartRegions(graph);
  const std::set<int> expected = {graph.RegionAt({19, 3}), graph.RegionAt({15, 21})};
  EXPECT_EQ(std::set<int>(starts.begin(), starts.end()), expected);
  // The set above would hide a region listed twice; the size rules that out.
  EXPECT_EQ(starts.size(), 2u);
}

// From every possible start: each door once, each from the region the
// previous one led into, ending at the other odd region or back at the start.
TEST(BuildTrail, WalksThroughEveryDoorExactlyOnce) {
  // The list holds functions, so each level is built afresh when its turn comes.
  for (const auto& level : {BuildLevel, WithDoorTopRightToLongRoom, WithEveryRegionEven}) {
    const DoorGraph graph = BuildDoorGraph(level());
    const std::vector<int> starts = TrailStartRegions(graph);
    for (const int start : starts) {
      SCOPED_TRACE(start);
      const std::vector<TrailStep> trail = BuildTrail(graph, start);
      ASSERT_EQ(trail.size(), graph.doors.size());
      std::set<int> doors;
      int at = start;
      for (const TrailStep& step : trail) {
        doors.insert(step.door);
        EXPECT_EQ(step.fromRegion, at);
        // The step must also agree with the graph: its door has to lead from the current region to
        // the one it names.
        EXPECT_EQ(step.toRegion, graph.doors[step.door].RegionBeyond(at));
        at = step.toRegion;
      }
      // With as many steps as doors, a repeated door would leave the set short: 24 steps with one
      // repeat give at most 23 doors.
      EXPECT_EQ(doors.size(), graph.doors.size());
      const bool oddStart = graph.Degrees()[start] % 2 != 0;
      if (oddStart) {
        // Leaving a region with three doors uses them out, in, out, so the trail cannot end where
        // it began and must stop in the other odd region. An even start pairs each way out with a
        // way back.
        EXPECT_EQ(at, starts[0] == start ? starts[1] : starts[0]);
      } else {
        EXPECT_EQ(at, start);
      }
    }
  }
}

}  // namespace
}  // namespace quarvent::solver
