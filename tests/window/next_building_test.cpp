// The next building (N), the game over of a chosen building, the win's time and M over a message.
#include <QLabel>
#include <QTest>

#include "game/level.h"
#include "game/texts.h"
#include "records/records_file.h"
#include "records/summary.h"
#include "tests/support/escape_phase.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"
#include "window/board_view.h"
#include "window/image_view.h"

namespace quarvent::testing {
namespace {

class NextBuildingTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form->KeepRecords(dir.File("records.txt"));
    // The next building: the built-in one with one wall more, so that it shows.
    form->UseNextBuildings([] {
      PlayedBuilding next{BuildLevel(), QStringLiteral("Gebäude 7"), "random:7"};
      next.level(1, 1) = cellWall;
      return std::optional<PlayedBuilding>(next);
    });
    log.Take();
  }
  void StepUp() {
    form->ArrowPressed(Arrow::Up);
    form->Timer2Timer();
  }
  // The new game begins once the rules have returned from the key.
  bool NewGameBegun() {
    return QTest::qWaitFor([this] { return S().TemplateMap(1, 1) == cellWall && S().InputEnabled; },
                           2000);
  }
  records::Summary Records(std::string_view building) {
    return records::Summarize(records::ReadRecordsFile(dir.File("records.txt")).text, building);
  }

  TempDir dir;
};

TEST_F(NextBuildingTest, BeforeTheFirstStepNStartsTheNextBuildingWithoutAQuestion) {
  form->GameKeyPressed(GameKey::NextBuilding);
  ASSERT_TRUE(NewGameBegun());
  const std::vector<std::string> lines = log.Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "message " + std::string(texts::kOpening)), 1);
  EXPECT_TRUE(form->windowTitle().endsWith("Gebäude 7"));
  EXPECT_EQ(S().PlayerX, kStartX);
  EXPECT_EQ(S().PlayerY, kStartY);
  EXPECT_EQ(Records("builtin").totalGames, 0);  // nothing was played, nothing recorded
}

TEST_F(NextBuildingTest, TheHintsMarkGoesWithTheBuildingItWasFor) {
  static const FixedMarkHints hints({{16, 45}, {16, 44}});
  form->GameRules().UseHints(&hints);
  form->GameKeyPressed(GameKey::Hint);
  ASSERT_EQ(form->PaintBox1->Mark().size(), 2u);
  form->GameKeyPressed(GameKey::NextBuilding);
  ASSERT_TRUE(NewGameBegun());
  EXPECT_TRUE(form->PaintBox1->Mark().empty());
}

TEST_F(NextBuildingTest, AfterAStepNAsksAndNoKeepsTheGame) {
  StepUp();
  answerer.answerYes = false;
  form->GameKeyPressed(GameKey::NextBuilding);
  QTest::qWait(50);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"question " + std::string(texts::kGiveUp)});
  EXPECT_EQ(S().PlayerY, kStartY - 1);
  EXPECT_TRUE(S().InputEnabled);
  EXPECT_FALSE(form->PauseCover->isVisible());

  answerer.answerYes = true;
  form->GameKeyPressed(GameKey::NextBuilding);
  ASSERT_TRUE(NewGameBegun());
  const records::Summary builtIn = Records("builtin");
  EXPECT_EQ(builtIn.games, 1);
  EXPECT_EQ(builtIn.last[0].outcome, Outcome::GaveUp);
}

// A chosen building starts again after "Game Over"; the built-in one ends the program
// (the countdown tests show that).
TEST_F(NextBuildingTest, AChosenBuildingStartsAgainAfterGameOver) {
  form->PlayChosenBuilding(QStringLiteral("Gebäude 7"), "random:7");
  StepUp();
  BringToEscapePhase(form->GameRules());
  ASSERT_TRUE(form->Panel2->isVisibleTo(form.get()));
  for (int i = 0; i < kCountdownSeconds; ++i) PassMs(1000);
  ASSERT_TRUE(QTest::qWaitFor([this] { return S().InputEnabled && !S().EscapePhase; }, 2000));
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->Panel2->isVisibleTo(form.get()));
  EXPECT_FALSE(form->Image321->isVisibleTo(form.get()));
  EXPECT_EQ(Records("random:7").last[0].outcome, Outcome::Lost);
}

// After a win the time shows under the banner, not over it, and the first win is the best.
TEST_F(NextBuildingTest, AWinShowsItsTimeUnderTheBannerAndRecordsIt) {
  now = 1000;
  StepUp();
  BringToEscapePhase(form->GameRules());
  now = 43000;
  PlaceAt(16, 47);
  form->ArrowPressed(Arrow::Down);
  form->Timer2Timer();
  ASSERT_EQ(S().Ended, Outcome::Won);
  ASSERT_TRUE(form->WinTime->isVisible());
  EXPECT_EQ(form->WinTime->text(), "Zeit: 42,0 s – Bestzeit für dieses Gebäude!");
  EXPECT_FALSE(form->WinTime->geometry().intersects(form->Image323->geometry()));
  const records::Summary summary = Records("builtin");
  EXPECT_EQ(summary.wins, 1);
  EXPECT_EQ(summary.bestTenths, 420);
  EXPECT_EQ(summary.last[0].secondsLeft, kCountdownSeconds);
  // After a win N asks nothing, and the new game hides the time again.
  form->GameKeyPressed(GameKey::NextBuilding);
  ASSERT_TRUE(NewGameBegun());
  EXPECT_FALSE(form->WinTime->isVisible());
  EXPECT_FALSE(form->Image323->isVisible());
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
  form->GameKeyPressed(GameKey::Help);
  EXPECT_TRUE(mutedWhileOpen);
}

}  // namespace
}  // namespace quarvent::testing
