// The regions and doors the solver derives from the built-in level.
#include "solver/door_graph.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/level.h"
#include "game/rules.h"
#include "solver/walk.h"

namespace quarvent::solver {
namespace {

class BuiltInDoorGraph : public ::testing::Test {
 protected:
  TMap level = BuildLevel();
  DoorGraph graph = BuildDoorGraph(level);
};

struct RegionCase {
  const char* what;
  Point cell;
  Point farCell;  // another cell of the same region, across its shape
  int doors;
};

// Counted on the drawing: the ring has three doors at the top, two on the
// left, two at the bottom and one on the right; the big room left of the
// middle is L-shaped, and the room below its bottom-right door runs on into
// the wide room at the bottom (row 24 is open between them).
const RegionCase kRegions[] = {
    {"ring", {0, 0}, {33, 34}, 8},
    {"top left", {3, 3}, {8, 9}, 4},
    {"big middle", {10, 3}, {9, 19}, 8},
    {"left", {3, 11}, {7, 20}, 4},
    {"top right", {19, 3}, {26, 7}, 3},
    {"right upper", {19, 9}, {26, 13}, 4},
    {"right middle", {20, 15}, {26, 23}, 4},
    {"bottom left", {3, 22}, {13, 21}, 4},
    {"bottom middle", {15, 21}, {26, 31}, 5},
    {"long right", {28, 3}, {30, 31}, 4},
};

TEST_F(BuiltInDoorGraph, HasTwentyFourDoorsBetweenNineRoomsAndTheRing) {
  EXPECT_EQ(graph.doors.size(), 24u);
  EXPECT_TRUE(graph.uncrossableDoors.empty());
  const std::vector<int> degrees = graph.Degrees();
  std::set<int> regions;
  for (const RegionCase& c : kRegions) {
    SCOPED_TRACE(c.what);
    const int region = graph.RegionAt(c.cell);
    ASSERT_GE(region, 0);
    EXPECT_EQ(graph.RegionAt(c.farCell), region);
    EXPECT_EQ(degrees[region], c.doors);
    regions.insert(region);
  }
  EXPECT_EQ(regions.size(), 10u);
  int regionsWithDoors = 0;
  for (const int degree : degrees) regionsWithDoors += degree > 0 ? 1 : 0;
  EXPECT_EQ(regionsWithDoors, 10);
}

TEST_F(BuiltInDoorGraph, EveryDoorJoinsTwoRegionsAcrossItsThreeCells) {
  for (const Door& door : graph.doors) {
    ASSERT_EQ(door.cells.size(), 3u);
    EXPECT_NE(door.regions[0], door.regions[1]);
    for (int side = 0; side < 2; ++side) {
      ASSERT_EQ(door.crossings[side].size(), 3u);
      for (const Crossing& crossing : door.crossings[side]) {
        EXPECT_EQ(graph.RegionAt(crossing.stand), door.regions[side]);
        EXPECT_EQ(graph.RegionAt(crossing.land), door.regions[1 - side]);
        // One door cell thick: stand, door cell and landing cell in a line.
        const Point doorCell = Neighbour(crossing.stand, crossing.arrow);
        EXPECT_EQ(level(doorCell.x, doorCell.y), cellOpenDoor);
        EXPECT_EQ(Neighbour(doorCell, crossing.arrow), crossing.land);
      }
    }
  }
}

struct DoorCase {
  Point firstCell;
  Point standOnOneSide;
  Arrow arrowFromThere;
  Point landOnTheOtherSide;
};

TEST_F(BuiltInDoorGraph, KnowsWhereToStandAndWhatToPress) {
  const DoorCase cases[] = {
      {{4, 10}, {5, 9}, Arrow::Down, {5, 11}},      // top left -> left room
      {{31, 27}, {32, 28}, Arrow::Left, {30, 28}},  // ring -> long right room
      {{15, 20}, {16, 21}, Arrow::Up, {16, 19}},    // bottom middle -> big middle
      {{9, 5}, {8, 6}, Arrow::Right, {10, 6}},      // top left -> big middle
  };
  for (const DoorCase& c : cases) {
    const Door* found = nullptr;
    for (const Door& door : graph.doors)
      if (door.cells.front() == c.firstCell) found = &door;
    ASSERT_NE(found, nullptr) << c.firstCell.x << "," << c.firstCell.y;
    const int from = graph.RegionAt(c.standOnOneSide);
    EXPECT_EQ(found->RegionBeyond(from), graph.RegionAt(c.landOnTheOtherSide));
    bool listed = false;
    for (const Crossing& crossing : found->crossings[found->SideOf(from)]) {
      listed |= crossing.stand == c.standOnOneSide && crossing.arrow == c.arrowFromThere &&
                crossing.land == c.landOnTheOtherSide;
    }
    EXPECT_TRUE(listed) << c.firstCell.x << "," << c.firstCell.y;
  }
}

// The corridor holds no door; only the trap crossing leads from it, over the
// trigger row, into the ring.
TEST_F(BuiltInDoorGraph, CorridorLeadsOnlyOverTheTriggerRowIntoTheRing) {
  const Point start{kStartX, kStartY};
  const int corridor = graph.RegionAt(start);
  EXPECT_EQ(graph.Degrees()[corridor], 0);
  const auto leavesCorridor = [&](Point p) { return graph.RegionAt(p) != corridor; };
  EXPECT_FALSE(ShortestWalk(level, start, {.doors = true, .triggers = false}, leavesCorridor));
  const auto trap = ShortestWalk(level, start, {.doors = false, .triggers = true}, leavesCorridor);
  ASSERT_TRUE(trap);
  // Ten steps up to row 36, then one press slides over row 35 into row 34.
  EXPECT_EQ(trap->keys, std::vector<Key>(11, Arrow::Up));
  EXPECT_EQ(trap->end, (Point{16, 34}));
  EXPECT_EQ(graph.RegionAt(trap->end), graph.RegionAt({0, 0}));
}

struct PressCase {
  const char* what;
  Point from;
  Arrow arrow;
  Passage passage;
  std::optional<Point> to;
};

TEST(PressResult, FollowsTheMoveRule) {
  const TMap level = BuildLevel();
  const Passage none{};
  const Passage doors{.doors = true, .triggers = false};
  const Passage triggers{.doors = false, .triggers = true};
  const PressCase cases[] = {
      {"floor step", {5, 12}, Arrow::Up, none, Point{5, 11}},
      {"door slid through", {5, 11}, Arrow::Up, doors, Point{5, 9}},
      {"door not allowed", {5, 11}, Arrow::Up, triggers, std::nullopt},
      {"trigger row slid over", {16, 36}, Arrow::Up, triggers, Point{16, 34}},
      {"trigger row not allowed", {16, 36}, Arrow::Up, doors, std::nullopt},
      {"wall", {3, 3}, Arrow::Left, doors, std::nullopt},
      {"exit", {16, 47}, Arrow::Down, triggers, std::nullopt},
      {"board edge", {0, 0}, Arrow::Left, none, std::nullopt},
  };
  for (const PressCase& c : cases) {
    EXPECT_EQ(PressResult(level, c.from, c.arrow, c.passage), c.to) << c.what;
  }
}

}  // namespace
}  // namespace quarvent::solver
