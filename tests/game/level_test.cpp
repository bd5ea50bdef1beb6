// The built-in level: its cells, its 24 doors and the door rule's reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "game/level.h"
#include "tests/support/drawn_level.h"

namespace quarvent {
namespace {

using Cells = std::set<std::pair<int, int>>;

// The 24 doors of the building, as the level's author listed them.
const std::vector<Cells> kDoors = {
    {{2, 5}, {2, 6}, {2, 7}},       {{2, 14}, {2, 15}, {2, 16}},    {{4, 10}, {5, 10}, {6, 10}},
    {{4, 21}, {5, 21}, {6, 21}},    {{5, 2}, {6, 2}, {7, 2}},       {{7, 32}, {8, 32}, {9, 32}},
    {{8, 12}, {8, 13}, {8, 14}},    {{9, 5}, {9, 6}, {9, 7}},       {{10, 20}, {11, 20}, {12, 20}},
    {{13, 2}, {14, 2}, {15, 2}},    {{14, 27}, {14, 28}, {14, 29}}, {{15, 20}, {16, 20}, {17, 20}},
    {{18, 4}, {18, 5}, {18, 6}},    {{18, 10}, {18, 11}, {18, 12}}, {{19, 16}, {19, 17}, {19, 18}},
    {{21, 2}, {22, 2}, {23, 2}},    {{21, 14}, {22, 14}, {23, 14}}, {{22, 32}, {23, 32}, {24, 32}},
    {{23, 8}, {24, 8}, {25, 8}},    {{23, 24}, {24, 24}, {25, 24}}, {{27, 10}, {27, 11}, {27, 12}},
    {{27, 18}, {27, 19}, {27, 20}}, {{27, 28}, {27, 29}, {27, 30}}, {{31, 27}, {31, 28}, {31, 29}},
};

// The result is a set, so comparing it with an expected one ignores the order of the scan and
// shows missing and surplus cells alike.
Cells CellsHolding(const TMap& map, Cell code) {
  Cells cells;
  for (int x = 0; x < BoardWidth; ++x)
    for (int y = 0; y < BoardHeight; ++y)
      if (map(x, y) == code) cells.insert({x, y});
  return cells;
}

// Cell by cell: a wall moved by one cell or a door drawn one row off shows here.
TEST(Level, IsTheDrawnBuildingCellByCell) {
  const TMap level = BuildLevel();
  for (int y = 0; y < BoardHeight; ++y) {
    // This must be an ASSERT and come before the inner loop: a short row would otherwise be
    // indexed past its end.
    ASSERT_EQ(testing::kDrawnLevel[y].size(), std::size_t(BoardWidth)) << "drawing row " << y;
    for (int x = 0; x < BoardWidth; ++x) {
      EXPECT_EQ(level(x, y), testing::DrawnCell(testing::kDrawnLevel[y][x]))
          << "cell (" << x << ", " << y << ")";
    }
  }
}

TEST(Level, HoldsItsCellsInTheRightNumbers) {
  const TMap level = BuildLevel();
  std::map<Cell, int> counts;
  for (const Cell cell : level.Cells()) ++counts[cell];
  const std::map<Cell, int> expected = {
      {cellWall, 227}, {cellOpenDoor, 72}, {cellTrigger, 6}, {cellExit, 8}, {cellFloor, 1387}};
  // The counts add up to 1700, which is 34 times 50, so every cell is accounted for. A cell of any
  // other kind would add a key to the map and fail the comparison.
  EXPECT_EQ(counts, expected);
}

TEST(Level, PlacesTriggerRowExitAndStartWhereThePlayerNeedsThem) {
  const TMap level = BuildLevel();
  Cells triggers, exits;
  for (int x = 14; x <= 19; ++x) triggers.insert({x, 35});
  for (int x = 13; x <= 20; ++x) exits.insert({x, 48});
  EXPECT_EQ(CellsHolding(level, cellTrigger), triggers);
  EXPECT_EQ(CellsHolding(level, cellExit), exits);
  // The start cell must be plain floor. The trigger row above it lies between walls at both edges
  // of the board, while the corner (0, 0) is floor.
  EXPECT_EQ(level(16, 46), cellFloor);
  EXPECT_EQ(level(0, 0), cellFloor);
  EXPECT_EQ(level(0, 35), cellWall);
  EXPECT_EQ(level(33, 35), cellWall);
}

TEST(Level, DoorCellsAreExactlyTheTwentyFourDoors) {
  Cells all;
  for (const Cells& door : kDoors) all.insert(door.begin(), door.end());
  // 24 doors of three cells make 72. The set drops duplicates, so a smaller size would mean that
  // two listed doors share a cell.
  EXPECT_EQ(all.size(), 72u);
  EXPECT_EQ(CellsHolding(BuildLevel(), cellOpenDoor), all);
}

// Walking through any cell of a door must close that door and no other: the
// nine positions the door rule visits hold exactly the door's own cells.
TEST(Level, DoorRuleReachesExactlyTheOwnDoorFromEveryDoorCell) {
  const TMap level = BuildLevel();
  // The cell itself, then its neighbours at one and two steps in the four straight directions, no
  // diagonals. Two steps are needed from a door's end: from (2, 5) the offset (0, 2) reaches the
  // far end (2, 7).
  const std::array<std::pair<int, int>, 9> offsets = {
      {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {2, 0}, {0, 2}, {-2, 0}, {0, -2}}};
  for (const Cells& door : kDoors) {
    for (const auto& [x, y] : door) {
      Cells reached;
      for (const auto& [dx, dy] : offsets) {
        // Has to come before the cell is read. Door columns run from 2 to 31, so two steps
        // sideways land at most on columns 0 and 33, the outermost ones; a door nearer the edge
        // would stop the test here.
        ASSERT_TRUE(OnBoard(x + dx, y + dy)) << x << "," << y;
        if (level(x + dx, y + dy) == cellOpenDoor) reached.insert({x + dx, y + dy});
      }
      EXPECT_EQ(reached, door) << "from door cell " << x << "," << y;
    }
  }
}

TEST(Board, StoresCellsColumnByColumn) {
  TMap map;
  map(1, 2) = cellWall;
  // A column holds 50 cells, so (1, 2) is at index 52; stored row by row it would be at 2 * 34 + 1
  // = 69. The count below shows that nothing else was written and that a new map holds no wall.
  EXPECT_EQ(map.Cells()[50 * 1 + 2], cellWall);
  EXPECT_EQ(std::count(map.Cells().begin(), map.Cells().end(), cellWall), 1);
}

TEST(Board, KnowsItsEdges) {
  EXPECT_TRUE(OnBoard(0, 0));
  EXPECT_TRUE(OnBoard(33, 49));
  // Each pair breaks just one of the four bounds, so a single missing check can't hide behind
  // another.
  for (const auto& [x, y] : {std::pair{-1, 0}, {34, 0}, {0, -1}, {0, 50}}) {
    EXPECT_FALSE(OnBoard(x, y)) << x << "," << y;
  }
}

#ifndef NDEBUG
// Built only without NDEBUG, as the name says the refusal belongs to debug builds. EXPECT_DEATH
// runs the read in a child process and looks for the text in its error output. By the column order
// above, (34, 0) would be index 1700, one past the last cell, and (0, -1) one before the first.
TEST(BoardDeathTest, RefusesToReadOffTheBoardInDebugBuilds) {
  const TMap map;
  EXPECT_DEATH((void)map(34, 0), "off the board");
  EXPECT_DEATH((void)map(0, -1), "off the board");
}
#endif

}  // namespace
}  // namespace quarvent
