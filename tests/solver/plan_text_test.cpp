// The solver's text forms: key runs, door names and wrapped lines.
#include "solver/plan_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvent::solver {
namespace {

// Only neighbouring equal keys share a run and the order stays: three Ups give U×3, while a single
// Right is a plain R without a count.
TEST(RunLengthText, CountsRunsOfTheSameKey) {
  const std::vector<Key> keys = {Arrow::Up,  Arrow::Up,   Arrow::Up,   Arrow::Right, Key::Reset,
                                 Key::Reset, Arrow::Down, Arrow::Left, Arrow::Left};
  EXPECT_EQ(RunLengthText(keys), "U×3 R [RESET]×2 D L×2");
  EXPECT_EQ(RunLengthText({}), "");
}

// Three cells in a row shorten x to a range, in a column y. A bent door shows its first cell and
// how many more follow, here two.
TEST(DoorCellsText, NamesRowsColumnsAndOtherShapes) {
  const auto text = [](std::vector<Point> cells) {
    return DoorCellsText(Door{.cells = std::move(cells), .regions = {}, .crossings = {}});
  };
  EXPECT_EQ(text({{4, 10}, {5, 10}, {6, 10}}), "(4..6,10)");
  EXPECT_EQ(text({{2, 5}, {2, 6}, {2, 7}}), "(2,5..7)");
  EXPECT_EQ(text({{3, 4}}), "(3,4)");
  EXPECT_EQ(text({{3, 4}, {3, 5}, {4, 5}}), "(3,4)+2");
}

// The indent counts towards the width: "U×3 R D" alone would fit in 9, yet D moves down.
TEST(WrapText, BreaksAtSpacesWithinTheWidth) {
  const std::vector<std::string> expected = {"  U×3 R", "  D L×2", "  [RESET]"};
  EXPECT_EQ(WrapText("U×3 R D L×2 [RESET]", 9, "  "), expected);
}

}  // namespace
}  // namespace quarvent::solver
