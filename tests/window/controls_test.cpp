// The game's keys beside the arrows: R, P, M and F1, and the window's manners towards the desktop.
#include <QLabel>
#include <QTest>

#include "tests/support/escape_phase.h"
#include "tests/support/window_fixture.h"
#include "window/board_view.h"
#include "window/image_view.h"

namespace quarvent::testing {
namespace {

class ControlsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void Press(Qt::Key key) { QTest::keyClick(form.get(), key); }
  void Move(Qt::Key arrow) {
    Press(arrow);
    form->Timer2Timer();
  }
  void SpringTrap() {
    PlaceAt(16, 36);
    Move(Qt::Key_Up);
    ASSERT_FALSE(form->Image321->isHidden());
  }
  void StartEscapePhase() {
    BringToEscapePhase(form->GameRules());
    form->PaintBoard();
    ASSERT_TRUE(form->Timer3->isActive());
    log.Take();
  }
  bool SoundPlayed(const std::string& line) {
    const std::vector<std::string> lines = log.Take();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  QImage BoardOnScreen() { return form->grab(form->PaintBox1->geometry()).toImage(); }
};

TEST_F(ControlsTest, ResetKeyDoesNothingWhileTheButtonIsHidden) {
  S().LiveMap(5, 10) = cellClosedDoor;
  log.Take();
  Press(Qt::Key_R);
  EXPECT_EQ(S().LiveMap(5, 10), cellClosedDoor);
  EXPECT_TRUE(log.Take().empty());
}

// R after the trap does exactly what a click on the button does.
TEST_F(ControlsTest, ResetKeyPressesTheShownButtonAsAClickDoes) {
  struct Way {
    const char* what;
    std::function<void()> press;
  };
  const Way ways[] = {
      {"R", [this] { Press(Qt::Key_R); }},
      {"click", [this] { QTest::mouseClick(form->Image321, Qt::LeftButton); }},
  };
  std::vector<std::vector<std::string>> logs;
  std::vector<TMap> boards;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    SetUp();
    SpringTrap();
    PlaceAt(5, 11);
    Move(Qt::Key_Up);  // through the door of (4..6, 10), which closes
    ASSERT_EQ(S().LiveMap(5, 10), cellClosedDoor);
    log.Take();
    QTest::qWait(400);  // long after the window became active
    way.press();
    EXPECT_EQ(S().LiveMap(5, 10), cellOpenDoor);
    EXPECT_TRUE(form->Timer2->isTicking());
    logs.push_back(log.Take());
    boards.push_back(S().LiveMap);
  }
  EXPECT_EQ(logs[0], std::vector<std::string>{"play Zing.wav async"});
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_EQ(boards[0], boards[1]);
}

TEST_F(ControlsTest, PauseFreezesTheCountdownCoversTheBoardDropsArrowsAndResumes) {
  StartEscapePhase();
  PassMs(300);  // into the countdown's second
  const int countdown = S().Countdown;
  const int player = S().PlayerY;
  ASSERT_EQ(BoardOnScreen().pixelColor(10 * S().PlayerX + 5, 10 * player + 5), QColor(0, 255, 0));

  Press(Qt::Key_P);
  EXPECT_TRUE(form->PauseCover->isVisible());
  // It says how to go on.
  EXPECT_TRUE(form->PauseCover->text().startsWith("Pause<br>"));
  EXPECT_TRUE(form->PauseCover->text().contains("Weiter mit P"));
  EXPECT_EQ(form->PauseCover->geometry(), form->PaintBox1->geometry());
  // Nothing of the board shows: no green player, no cell colours.
  const QImage covered = BoardOnScreen();
  EXPECT_NE(covered.pixelColor(10 * S().PlayerX + 5, 10 * player + 5), QColor(0, 255, 0));
  EXPECT_EQ(covered.pixelColor(2, 2), form->PauseCover->palette().color(QPalette::Window));

  PassMs(5000);  // seconds of the countdown, had it run
  EXPECT_EQ(S().Countdown, countdown);
  EXPECT_FALSE(form->Timer3->isActive());
  EXPECT_FALSE(SoundPlayed("play klick.wav async"));
  Move(Qt::Key_Up);
  EXPECT_EQ(S().PlayerY, player);

  Press(Qt::Key_P);
  EXPECT_FALSE(form->PauseCover->isVisible());
  // The countdown goes on with the rest of the second it stood in.
  ASSERT_TRUE(form->Timer3->isActive());
  EXPECT_EQ(form->Timer3->interval(), 700);
  // The arrow pressed during the pause was dropped, not kept for now.
  form->Timer2Timer();
  EXPECT_EQ(S().PlayerY, player);
  EXPECT_EQ(S().Countdown, countdown);
  Move(Qt::Key_Up);
  EXPECT_EQ(S().PlayerY, player - 1);
  PassMs(699);
  EXPECT_EQ(S().Countdown, countdown);
  PassMs(1);
  EXPECT_EQ(S().Countdown, countdown - 1);
  EXPECT_EQ(form->Timer3->interval(), 1000);
}

TEST_F(ControlsTest, ThePauseKeyDoesNothingOnceThePlayerCannotMove) {
  S().InputEnabled = false;
  Press(Qt::Key_P);
  EXPECT_FALSE(form->PauseCover->isVisible());
  EXPECT_FALSE(form->GameRules().Paused());
}

TEST_F(ControlsTest, MinimisingPausesAsThePauseKeyDoesAndRestoringGoesOn) {
  StartEscapePhase();
  form->showMinimized();
  EXPECT_TRUE(form->GameRules().Paused());
  EXPECT_FALSE(form->Timer3->isActive());
  form->showNormal();
  EXPECT_FALSE(form->GameRules().Paused());
  EXPECT_TRUE(form->Timer3->isActive());

  // A game the player paused stays paused when restored.
  Press(Qt::Key_P);
  form->showMinimized();
  form->showNormal();
  EXPECT_TRUE(form->GameRules().Paused());
  EXPECT_TRUE(form->PauseCover->isVisible());
  EXPECT_FALSE(form->Timer3->isActive());
}

TEST_F(ControlsTest, MuteKeySwitchesTheSoundOffAndOn) {
  EXPECT_FALSE(sounds.Muted());
  Press(Qt::Key_M);
  EXPECT_TRUE(sounds.Muted());
  Press(Qt::Key_M);
  EXPECT_FALSE(sounds.Muted());
}

// F1 shows every control; the game stands still while it is open.
TEST_F(ControlsTest, F1ShowsTheControlsWhileTheGameStandsStill) {
  StartEscapePhase();
  bool pausedWhileOpen = false;
  bool countdownHeld = false;
  answerer.whileOpen = [&](QMessageBox&) {
    pausedWhileOpen = form->GameRules().Paused() && form->PauseCover->isVisible();
    countdownHeld = !form->Timer3->isActive();
  };
  Press(Qt::Key_F1);
  const std::vector<std::string> lines = log.Take();
  ASSERT_EQ(lines.size(), 1u);
  const QString text = QString::fromStdString(lines[0]);
  for (const char* part : {"Pfeiltasten", "R:", "P:", "M:", "F1:", "Strg+Q", "Gamepad", "Start"}) {
    EXPECT_TRUE(text.contains(part)) << part;
  }
  EXPECT_EQ(text, "message " + TForm1::ControlsText());
  EXPECT_TRUE(pausedWhileOpen);
  EXPECT_TRUE(countdownHeld);
  EXPECT_FALSE(form->GameRules().Paused());
  EXPECT_TRUE(form->Timer3->isActive());
}

// The game's keys count only on their own: with Ctrl or Alt they are not the game's.
TEST_F(ControlsTest, GameKeysWithCtrlOrAltDoNothing) {
  for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier}) {
    QTest::keyClick(form.get(), Qt::Key_P, modifier);
    QTest::keyClick(form.get(), Qt::Key_M, modifier);
  }
  EXPECT_FALSE(form->GameRules().Paused());
  EXPECT_FALSE(sounds.Muted());
}

// Another program's window had the focus: the click that brings the game to
// the front, seen before or right after the window became active, edits nothing.
TEST_F(ControlsTest, TheClickThatActivatesTheWindowOnlyActivatesIt) {
  const QPoint cell(35, 405);
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  ASSERT_FALSE(form->isActiveWindow());

  const TMap before = S().LiveMap;
  QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, cell);
  EXPECT_EQ(S().LiveMap, before);
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, cell);  // the same click, seen late
  EXPECT_EQ(S().LiveMap, before);

  // Clicks on the active window edit the map as they always have.
  QTest::qWait(400);
  QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, cell);
  EXPECT_EQ(S().LiveMap(3, 40), cellWall);

  // So does one right after the window became active again by a message of its own.
  SpringTrap();
  QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, cell);
  EXPECT_EQ(S().LiveMap(3, 40), cellFloor);
}

// Ctrl+Q or Ctrl+W during the five messages of the trap ends the game at once:
// the messages still to come never open.
TEST_F(ControlsTest, CloseKeysEndTheGameWhileAMessageIsOpen) {
  for (const Qt::Key key : {Qt::Key_Q, Qt::Key_W}) {
    SCOPED_TRACE(key == Qt::Key_Q ? "Ctrl+Q" : "Ctrl+W");
    SetUp();
    answerer.whileOpen = [&](QMessageBox& box) { QTest::keyClick(&box, key, Qt::ControlModifier); };
    PlaceAt(16, 36);
    log.Take();
    Move(Qt::Key_Up);
    answerer.whileOpen = nullptr;
    std::vector<std::string> messages;
    for (const std::string& line : log.Take())
      if (line.starts_with("message ")) messages.push_back(line);
    EXPECT_EQ(messages, std::vector<std::string>{"message Sie sind gefangen !!!"});
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->Ending());
  }
}

TEST_F(ControlsTest, CloseKeyDuringTheOpeningMessageEndsTheGameBeforeItShows) {
  form.reset();
  answerer.whileOpen = [](QMessageBox& box) {
    QTest::keyClick(&box, Qt::Key_Q, Qt::ControlModifier);
  };
  form = std::make_unique<TForm1>(sounds);
  answerer.whileOpen = nullptr;
  EXPECT_TRUE(form->Ending());
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace quarvent::testing
