// The map tools on the rules alone: their code lines, the cells under the mouse, the edits of
// the two buttons and the export of the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/map_tools.h"
#include "game/level.h"
#include "game/rules.h"
#include "tests/support/drawn_level.h"

namespace quarvent::devtools {
namespace {

TEST(MapToolLines, AreWrittenAsCode) {
  EXPECT_EQ(WallLine(3, 7), "map[3,7] := -1;");
  EXPECT_EQ(ClosedDoorLine(33, 49), "map[33,49] := -2;");
  EXPECT_EQ(PlayerLine(16, 46), "MovePlayer(16,46)");
}

TEST(MapToolCells, CoverTheBoardAndNothingBeyond) {
  struct Case {
    int px, py;
    std::optional<CellPosition> cell;
  };
  for (const Case& c :
       {Case{0, 0, CellPosition{0, 0}}, Case{9, 9, CellPosition{0, 0}},
        Case{10, 9, CellPosition{1, 0}}, Case{339, 499, CellPosition{33, 49}},
        Case{340, 10, std::nullopt}, Case{10, 500, std::nullopt}, Case{-1, 10, std::nullopt}}) {
    EXPECT_EQ(CellAtPixel(c.px, c.py), c.cell) << c.px << "," << c.py;
  }
}

class MapEditTest : public ::testing::Test {
 protected:
  MapEditTest() { game.NewGame(); }
  // Applies the edit as the window hands it to the rules; returns its log line.
  std::string Edit(const CellEdit& edit) {
    EXPECT_TRUE(game.Apply(edit.move, 0));
    return edit.line;
  }
  Game game;
};

// The same line toggles both ways; only the live board changes.
TEST_F(MapEditTest, EachButtonTogglesItsCellAndGivesTheSameLineBothWays) {
  EXPECT_EQ(Edit(WallEdit({3, 7})), "map[3,7] := -1;");
  EXPECT_EQ(game.State().LiveMap(3, 7), cellWall);
  EXPECT_EQ(Edit(WallEdit({3, 7})), "map[3,7] := -1;");
  EXPECT_EQ(game.State().LiveMap(3, 7), cellFloor);
  EXPECT_EQ(Edit(ClosedDoorEdit({16, 48})), "map[16,48] := -2;");
  EXPECT_EQ(game.State().LiveMap(16, 48), cellClosedDoor);
  EXPECT_EQ(Edit(ClosedDoorEdit({16, 48})), "map[16,48] := -2;");
  EXPECT_EQ(game.State().LiveMap(16, 48), cellFloor);
  EXPECT_EQ(game.State().TemplateMap, BuildLevel());
}

TEST_F(MapEditTest, ExportListsThePlayerThenWallsAndClosedDoorsColumnByColumn) {
  game.State().LiveMap(4, 10) = cellClosedDoor;
  const std::vector<std::string> lines = ExportBoard(game.State());
  std::vector<std::string> expected = {"MovePlayer(16,46)"};
  for (int x = 0; x < BoardWidth; ++x) {
    for (int y = 0; y < BoardHeight; ++y) {
      if (x == 4 && y == 10) expected.push_back("map[4,10] := -2;");
      if (testing::kDrawnLevel[y][x] == '#') expected.push_back(WallLine(x, y));
    }
  }
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace quarvent::devtools
