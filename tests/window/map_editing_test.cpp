// Map editing with the mouse on the window's board, the edit log in the memo, the export
// button and the door button.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "devtools/map_tools.h"
#include "game/level.h"
#include "tests/support/drawn_level.h"
#include "tests/support/window_fixture.h"
#include "window/board_view.h"

namespace quarvent::testing {
namespace {

class MapToolsTest : public WindowTest {
 protected:
  void Click(Qt::MouseButton button, int x, int y) {
    QTest::mouseClick(Child("PaintBox1"), button, {}, QPoint(10 * x + 4, 10 * y + 6));
  }
  QStringList Log() const {
    return Child<QPlainTextEdit>("Memo1")->toPlainText().split('\n', Qt::SkipEmptyParts);
  }
  void WalkUp() { Step(Qt::Key_Up); }
  void Export() { Child<QPushButton>("BitBtn3")->click(); }
  void CloseAllDoorsButOne() { Child<QToolButton>("SpeedButton1")->click(); }
};

TEST_F(MapToolsTest, LeftClickTogglesWallAndLogsTheWallLineBothTimes) {
  EXPECT_TRUE(Log().isEmpty());
  Click(Qt::LeftButton, 3, 7);
  EXPECT_EQ(S().LiveMap(3, 7), cellWall);
  Click(Qt::LeftButton, 3, 7);
  EXPECT_EQ(S().LiveMap(3, 7), cellFloor);
  EXPECT_EQ(Log(), QStringList({"map[3,7] := -1;", "map[3,7] := -1;"}));
  EXPECT_EQ(S().TemplateMap, BuildLevel());
}

// The first edit marks the game as edited in the title, for the player to see;
// a new start of the building is unedited again.
TEST_F(MapToolsTest, AnEditedGameSaysSoInTheTitle) {
  EXPECT_FALSE(form->windowTitle().contains(QStringLiteral("bearbeitet")));
  Click(Qt::LeftButton, 3, 7);
  EXPECT_TRUE(S().Edited);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Quarvent - bearbeitet"));
  WalkUp();
  Press(Qt::Key_R, Qt::ControlModifier);
  EXPECT_FALSE(form->windowTitle().contains(QStringLiteral("bearbeitet")));
}

TEST_F(MapToolsTest, ClicksOverwriteAnyCellButLeaveThePlayerWhereTheyAre) {
  Click(Qt::LeftButton, 16, 46);   // the player's own cell
  Click(Qt::RightButton, 16, 48);  // an exit cell
  Click(Qt::MiddleButton, 16, 47);
  EXPECT_EQ(S().LiveMap(16, 46), cellWall);
  EXPECT_EQ(S().LiveMap(16, 48), cellClosedDoor);
  EXPECT_EQ(S().LiveMap(16, 47), cellFloor);
  EXPECT_EQ(S().PlayerX, 16);
  EXPECT_EQ(S().PlayerY, 46);
  EXPECT_EQ(Log(), QStringList({"map[16,46] := -1;", "map[16,48] := -2;"}));
}

// The right button opens one cell of a door the player closed; leaving that
// cell closes the whole door again, with its sound.
TEST_F(MapToolsTest, RightClickOnAClosedDoorLetsThePlayerThroughAndItClosesAgain) {
  PlaceAt(5, 11);
  WalkUp();
  ASSERT_EQ(S().LiveMap(5, 10), cellClosedDoor);
  Click(Qt::RightButton, 5, 10);
  EXPECT_EQ(S().LiveMap(5, 10), cellFloor);
  EXPECT_EQ(Log(), QStringList({"map[5,10] := -2;"}));
  log.Take();
  Step(Qt::Key_Down);
  EXPECT_EQ(S().PlayerY, 11);
  for (int x = 4; x <= 6; ++x) EXPECT_EQ(S().LiveMap(x, 10), cellClosedDoor);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"stop", "play close.wav"}));
}

TEST_F(MapToolsTest, ClosedDoorDrawnOnTheLevelDoorOpensWithAReset) {
  PlaceAt(16, 36);
  WalkUp();  // springs the trap: the row is level door now
  ASSERT_EQ(S().LiveMap(15, 35), cellLevelDoor);
  Click(Qt::RightButton, 15, 35);
  EXPECT_EQ(S().LiveMap(15, 35), cellClosedDoor);
  QTest::mouseClick(Child("Image321"), Qt::LeftButton);
  EXPECT_EQ(S().LiveMap(15, 35), cellOpenDoor);
  EXPECT_EQ(S().LiveMap(16, 35), cellLevelDoor);
}

TEST_F(MapToolsTest, ClickBesideTheBoardInAWidenedWindowChangesNothing) {
  form->resize(800, 600);
  const TMap before = S().LiveMap;
  QTest::mouseClick(Child("PaintBox1"), Qt::LeftButton, {}, QPoint(345, 20));
  QTest::mouseClick(Child("PaintBox1"), Qt::RightButton, {}, QPoint(20, 505));
  EXPECT_EQ(S().LiveMap, before);
  EXPECT_TRUE(Log().isEmpty());
}

TEST_F(MapToolsTest, ExportOfAFreshGameListsThePlayerAndTheWallsColumnByColumn) {
  Export();
  const QStringList lines = Log();
  ASSERT_EQ(lines.size(), 1 + 227);
  EXPECT_EQ(lines[0], "MovePlayer(16,46)");
  // The walls of the hand-drawn building, column by column.
  QStringList walls;
  for (int x = 0; x < BoardWidth; ++x)
    for (int y = 0; y < BoardHeight; ++y)
      if (kDrawnLevel[y][x] == '#') walls << QString("map[%1,%2] := -1;").arg(x).arg(y);
  EXPECT_EQ(lines.mid(1), walls);
  EXPECT_EQ(lines[1], "map[0,35] := -1;");  // column 0 has only its trigger-row wall
}

TEST_F(MapToolsTest, ExportAfterADoorListsItsClosedCellsInBoardOrder) {
  PlaceAt(5, 11);
  WalkUp();
  Export();
  const QStringList lines = Log();
  EXPECT_EQ(lines[0], "MovePlayer(5,9)");
  EXPECT_EQ(lines.filter(":= -2;"),
            QStringList({"map[4,10] := -2;", "map[5,10] := -2;", "map[6,10] := -2;"}));
  EXPECT_EQ(lines.size(), 1 + 227 + 3);
  // Board order: column 4's closed door cell comes after column 4's walls above it.
  EXPECT_LT(lines.indexOf("map[4,2] := -1;"), lines.indexOf("map[4,10] := -2;"));
  EXPECT_LT(lines.indexOf("map[4,10] := -2;"), lines.indexOf("map[4,32] := -1;"));
}

TEST_F(MapToolsTest, DoorButtonLeavesOneDoorCellWhoseCrossingStartsTheEscape) {
  log.Take();
  CloseAllDoorsButOne();
  EXPECT_TRUE(log.lines.empty());  // no sound, no escape yet
  int open = 0;
  for (const Cell cell : S().LiveMap.Cells()) open += cell == cellOpenDoor;
  EXPECT_EQ(open, 1);
  EXPECT_EQ(S().LiveMap(23, 32), cellOpenDoor);
  EXPECT_EQ(S().LiveMap(22, 32), cellClosedDoor);
  EXPECT_FALSE(S().EscapePhase);

  PlaceAt(23, 33);
  WalkUp();
  EXPECT_EQ(S().PlayerY, 31);
  EXPECT_TRUE(S().EscapePhase);
  // Once the escape's message has been read, its sound stops and the countdown runs.
  EXPECT_EQ(log.lines.back(), "stop");
  EXPECT_TRUE(Child<QTimer>("Timer3")->isActive());
}

TEST_F(MapToolsTest, HiddenToolControlsWorkWhenCalled) {
  EXPECT_TRUE(Child("BitBtn3")->isHidden());
  EXPECT_TRUE(Child("SpeedButton1")->isHidden());
  Export();
  EXPECT_EQ(Log().value(0), "MovePlayer(16,46)");
  CloseAllDoorsButOne();
  EXPECT_EQ(S().LiveMap(23, 32), cellOpenDoor);
  EXPECT_EQ(S().LiveMap(5, 10), cellClosedDoor);
}

}  // namespace
}  // namespace quarvent::testing
