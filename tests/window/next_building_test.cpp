// The next building (N), the game over of a chosen building, the win's time and M over a message.
#include <QLabel>
#include <QTest>

#include "game/level.h"
#include "game/texts.h"
#include "records/records_file.h"
#include "records/summary.h"
#include "tests/support/fixed_buildings.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"
#include "window/board_view.h"
#include "window/image_view.h"

namespace quarvent::testing {
namespace {

// The next building: the built-in one with one wall more, so that it shows.
Building NextBuilding() {
  Building next = BuiltInBuilding();
  next.title = "Gebäude 7";
  next.recordName = "random:7";
  next.playAgainAfterGameOver = true;
  next.difficulty = Difficulty::Normal;
  next.level(1, 1) = cellWall;
  return next;
}

class NextBuildingTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Prepare();
  }
  // Records kept, N bringing NextBuilding(); the log begins here.
  void Prepare() {
    form->GameSession().KeepRecords(dir.File("records.txt"));
    form->GameSession().UseBuildings(&buildings);
    log.Take();
  }
  // The new game has begun: its opening message has been read.
  bool NewGameBegun() { return Settle() && S().TemplateMap(1, 1) == cellWall && S().InputEnabled; }
  records::Summary Records(std::string_view building) {
    return records::Summarize(
        records::ReadRecordsFile(dir.File("records.txt")).text,
        {building,
         building.starts_with("random:") ? std::optional(Difficulty::Normal) : std::nullopt});
  }
  BoardView* Board() { return Child<BoardView>("PaintBox1"); }

  TempDir dir;
  FixedBuildings buildings{NextBuilding()};
};

TEST_F(NextBuildingTest, BeforeTheFirstStepNStartsTheNextBuildingWithoutAQuestion) {
  Press(Qt::Key_N);
  ASSERT_TRUE(NewGameBegun());
  const std::vector<std::string> lines = log.Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "message " + std::string(texts::kOpening)), 1);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.starts_with("question "); }),
            0);
  EXPECT_TRUE(form->windowTitle().endsWith("Gebäude 7"));
  EXPECT_EQ(S().PlayerX, kStartX);
  EXPECT_EQ(S().PlayerY, kStartY);
  EXPECT_EQ(Records("builtin").totalGames, 0);  // nothing was played, nothing recorded
}

// The board of the building that ends does not stay behind the opening message
// of the next one: the window shows blank floor there until the message has
// been read, then the new building.
TEST_F(NextBuildingTest, TheOldBoardIsGoneBehindTheNextOpeningMessage) {
  struct Way {
    const char* what;
    std::function<void()> end;  // ends the building being played
  };
  const Way ways[] = {
      {"N before the first step", [this] { Press(Qt::Key_N); }},
      {"game over of a chosen building",
       [this] {
         EnterEscapePhase();
         S().Countdown = 1;
         PassMs(1000);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    NewWindow(NextBuilding());
    Prepare();
    // The old board shows, walls and player.
    ASSERT_FALSE(OnlyFloorShown(Board()->Buffer()));
    ASSERT_EQ(CellShown(kStartX, kStartY), kBoardColors.player);
    bool blankUnderTheMessage = false;
    answerer.whileOpen = [&](QMessageBox& box) {
      if (box.text().toStdString() != texts::kOpening) return;
      blankUnderTheMessage = OnlyFloorShown(Board()->Buffer());
      EXPECT_TRUE(Board()->Mark().empty());
    };
    way.end();
    ASSERT_TRUE(NewGameBegun());
    answerer.whileOpen = nullptr;
    EXPECT_TRUE(blankUnderTheMessage);
    EXPECT_EQ(CellShown(1, 1), kBoardColors.wall);
    EXPECT_EQ(CellShown(kStartX, kStartY), kBoardColors.player);
  }
}

TEST_F(NextBuildingTest, TheHintsMarkGoesWithTheBuildingItWasFor) {
  static const FixedMarkHints hints({{16, 45}, {16, 44}});
  form->GameSession().UseHints(&hints);
  Press(Qt::Key_H);
  ASSERT_EQ(Board()->Mark().size(), 2u);
  Press(Qt::Key_N);
  ASSERT_TRUE(NewGameBegun());
  EXPECT_TRUE(Board()->Mark().empty());
}

TEST_F(NextBuildingTest, AfterAStepNAsksAndNoKeepsTheGame) {
  Step(Qt::Key_Up);
  answerer.answerYes = false;
  Press(Qt::Key_N);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(log.Take(), std::vector<std::string>{"question " + std::string(texts::kGiveUp)});
  EXPECT_EQ(S().PlayerY, kStartY - 1);
  EXPECT_TRUE(S().InputEnabled);
  EXPECT_FALSE(Child<QLabel>("PauseCover")->isVisible());
  EXPECT_TRUE(form->windowTitle().endsWith("Problem "));

  answerer.answerYes = true;
  Press(Qt::Key_N);
  ASSERT_TRUE(NewGameBegun());
  EXPECT_TRUE(form->windowTitle().endsWith("Gebäude 7"));
  const records::Summary builtIn = Records("builtin");
  EXPECT_EQ(builtIn.games, 1);
  EXPECT_EQ(builtIn.last[0].outcome, Outcome::GaveUp);
}

// A chosen building starts again after "Game Over"; the built-in one ends the program
// (the countdown tests show that).
TEST_F(NextBuildingTest, AChosenBuildingStartsAgainAfterGameOver) {
  NewWindow(NextBuilding());
  Prepare();
  EnterEscapePhase();
  ASSERT_TRUE(Child("Panel2")->isVisible());
  ASSERT_TRUE(Child("Image321")->isVisible());
  for (int i = 0; i < kCountdownSeconds; ++i) PassMs(1000);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(S().InputEnabled);
  EXPECT_FALSE(S().EscapePhase);
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->windowTitle().endsWith("Gebäude 7"));
  EXPECT_FALSE(Child("Panel2")->isVisible());
  EXPECT_FALSE(Child("Image321")->isVisible());
  EXPECT_FALSE(Child("Image322")->isVisible());
  EXPECT_EQ(Records("random:7").last[0].outcome, Outcome::Lost);
}

// After a win the time shows under the banner, not over it, and the first win is the best.
TEST_F(NextBuildingTest, AWinShowsItsTimeUnderTheBannerAndRecordsIt) {
  Step(Qt::Key_Up);  // the game's time begins
  EnterEscapePhase();
  now += 42000;
  PlaceAt(16, 47);
  Step(Qt::Key_Down);
  ASSERT_EQ(S().Ended, Outcome::Won);
  auto* winTime = Child<QLabel>("WinTime");
  ASSERT_TRUE(winTime->isVisible());
  EXPECT_EQ(winTime->text(), "Zeit: 42,0 s – Bestzeit für dieses Gebäude!");
  EXPECT_FALSE(winTime->geometry().intersects(Child("Image323")->geometry()));
  const records::Summary summary = Records("builtin");
  EXPECT_EQ(summary.wins, 1);
  EXPECT_EQ(summary.bestTenths, 420);
  EXPECT_EQ(summary.last[0].secondsLeft, kCountdownSeconds);
  // After a win N asks nothing, and the new game hides the time again.
  Press(Qt::Key_N);
  ASSERT_TRUE(NewGameBegun());
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const std::string& line) { return line.starts_with("question "); }),
            0);
  EXPECT_FALSE(winTime->isVisible());
  EXPECT_FALSE(Child("Image323")->isVisible());
}

// M switches the sound off while a message is open; the message stays.
TEST_F(NextBuildingTest, MSwitchesTheSoundWhileAMessageIsOpen) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  bool mutedWhileOpen = false;
  answerer.whileOpen = [&](QMessageBox& box) {
    QTest::keyClick(&box, Qt::Key_M);
    mutedWhileOpen = sounds.Muted() && box.isVisible();
  };
  Press(Qt::Key_F1);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(mutedWhileOpen);
}

}  // namespace
}  // namespace quarvent::testing
