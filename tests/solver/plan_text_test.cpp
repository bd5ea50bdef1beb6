// The solver's text forms and the reading of level drawings.
#include "devtools/solver/plan_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "devtools/solver/level_drawing.h"
#include "game/level.h"

namespace quarvent::solver {
namespace {

TEST(RunLengthText, CountsRunsOfTheSameKey) {
  const std::vector<Key> keys = {Key::Up,    Key::Up,   Key::Up,   Key::Right, Key::Reset,
                                 Key::Reset, Key::Down, Key::Left, Key::Left};
  EXPECT_EQ(RunLengthText(keys), "U×3 R [RESET]×2 D L×2");
  EXPECT_EQ(RunLengthText({}), "");
}

TEST(DoorCellsText, NamesRowsColumnsAndOtherShapes) {
  const auto text = [](std::vector<Point> cells) {
    return DoorCellsText(Door{.cells = std::move(cells), .regions = {}, .crossings = {}});
  };
  EXPECT_EQ(text({{4, 10}, {5, 10}, {6, 10}}), "(4..6,10)");
  EXPECT_EQ(text({{2, 5}, {2, 6}, {2, 7}}), "(2,5..7)");
  EXPECT_EQ(text({{3, 4}}), "(3,4)");
  EXPECT_EQ(text({{3, 4}, {3, 5}, {4, 5}}), "(3,4)+2");
}

TEST(WrapText, BreaksAtSpacesWithinTheWidth) {
  const std::vector<std::string> expected = {"  U×3 R", "  D L×2", "  [RESET]"};
  EXPECT_EQ(WrapText("U×3 R D L×2 [RESET]", 9, "  "), expected);
}

std::string Drawing(const TMap& level) {
  std::string text;
  for (int y = 0; y < BoardHeight; ++y) {
    for (int x = 0; x < BoardWidth; ++x) {
      switch (level(x, y)) {
        case cellWall:
          text += '#';
          break;
        case cellOpenDoor:
          text += 'D';
          break;
        case cellTrigger:
          text += 'T';
          break;
        case cellExit:
          text += 'E';
          break;
        default:
          text += '.';
      }
    }
    text += y % 2 == 0 ? "\n" : "\r\n";  // either line ending
  }
  return text;
}

TEST(ReadLevelDrawing, ReadsTheBuiltInLevelBack) {
  std::istringstream in(Drawing(BuildLevel()));
  std::string error;
  const std::optional<TMap> level = ReadLevelDrawing(in, error);
  ASSERT_TRUE(level) << error;
  EXPECT_EQ(*level, BuildLevel());
}

TEST(ReadLevelDrawing, RejectsMalformedDrawingsAndSaysWhere) {
  const std::string good = Drawing(BuildLevel());
  const std::string row(BoardWidth, '.');
  struct Case {
    std::string drawing;
    std::string error;
  };
  const Case cases[] = {
      {good.substr(0, good.rfind('\n', good.size() - 2) + 1), "49 rows instead of 50"},
      {good + row + "\n", "line 51: more than 50 rows"},
      {"." + good, "line 1: 35 cells instead of 34"},
      {"x" + good.substr(1), "line 1: 'x' is none of .#DTE"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.drawing);
    std::string error;
    EXPECT_FALSE(ReadLevelDrawing(in, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace quarvent::solver
