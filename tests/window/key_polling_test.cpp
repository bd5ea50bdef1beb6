// Arrow keys: each press queued once, taken at the ticks, reaching the game from anywhere.
#include <QPlainTextEdit>
#include <QTest>

#include "tests/support/window_fixture.h"
#include "window/board_colors.h"
#include "window/board_view.h"
#include "window/image_view.h"
#include "window/polling_timer.h"

namespace quarvent::testing {
namespace {

class KeyPollingTest : public WindowTest {
 protected:
  void PressOn(QWidget* target, Qt::Key key) { QTest::keyClick(target, key); }
  void ExpectPlayerAt(int x, int y) {
    EXPECT_EQ(S().PlayerX, x);
    EXPECT_EQ(S().PlayerY, y);
  }
  PollingTimer* Polling() { return Child<PollingTimer>("Timer2"); }
  // A logical point of the board as it shows on screen.
  QColor BoardPixel(int px, int py) {
    return Child("PaintBox1")->grab().toImage().pixelColor(px, py);
  }
};

TEST_F(KeyPollingTest, OnePressMovesOnceAndOnlyAtTheTick) {
  Press(Qt::Key_Up);
  ExpectPlayerAt(16, 46);
  form->KeyPollingTick();
  ExpectPlayerAt(16, 45);
  form->KeyPollingTick();
  ExpectPlayerAt(16, 45);
}

// A wall at (17, 47) tells the orders apart: down then right ends at (16, 47)
// against the wall; right then down would end at (17, 46).
TEST_F(KeyPollingTest, DownIsTakenBeforeRightInTheSameTick) {
  S().LiveMap(17, 47) = cellWall;
  Press(Qt::Key_Right);
  Press(Qt::Key_Down);
  form->KeyPollingTick();
  ExpectPlayerAt(16, 47);
}

TEST_F(KeyPollingTest, AllFourArrowsInOneTickEachMoveFromWhereThePreviousLeftOff) {
  S().LiveMap(17, 46) = cellWall;
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) Press(key);
  form->KeyPollingTick();  // down to (16, 47), right to (17, 47), up blocked, left to (16, 47)
  ExpectPlayerAt(16, 47);
}

// Up springs the trap and leaves the player at (16, 34). The left arrow,
// pressed while one of its messages is open, moves nothing under the message,
// not even at a tick, and is taken at the first tick after the messages.
TEST_F(KeyPollingTest, PressMadeDuringTheTrapMessagesMovesThePlayerAfterThem) {
  PlaceAt(16, 36);
  bool stillUnderTheMessage = false;
  answerer.whileOpen = [&](QMessageBox& box) {
    if (box.text().startsWith("Sie können jederzeit den Reset-knopf drücken")) {
      QTest::keyClick(&box, Qt::Key_Left);
      form->KeyPollingTick();
      stillUnderTheMessage = S().PlayerX == 16 && S().PlayerY == 34;
    }
  };
  Step(Qt::Key_Up);
  EXPECT_TRUE(stillUnderTheMessage);
  ExpectPlayerAt(16, 34);
  EXPECT_TRUE(Polling()->isTicking());
  form->KeyPollingTick();
  ExpectPlayerAt(15, 34);
  EXPECT_TRUE(Child<ImageView>("Image321")->isVisible());
}

// Two right presses made during the trap messages, on the message's button
// (the event goes on from the button to the message): each moves after the
// messages, one at each tick.
TEST_F(KeyPollingTest, EachPressMadeDuringTheTrapMessagesMovesAfterThemEachArrowOnceATick) {
  PlaceAt(16, 36);
  bool pressed = false;
  answerer.whileOpen = [&](QMessageBox& box) {
    if (pressed) return;
    pressed = true;
    for (int i = 0; i < 2; ++i) QTest::keyClick(box.button(QMessageBox::Ok), Qt::Key_Right);
  };
  Step(Qt::Key_Up);
  ExpectPlayerAt(16, 34);
  form->KeyPollingTick();
  ExpectPlayerAt(17, 34);
  EXPECT_TRUE(Polling()->isTicking());
  form->KeyPollingTick();
  ExpectPlayerAt(18, 34);
  form->KeyPollingTick();
  ExpectPlayerAt(18, 34);
}

// A key press from the display reaches the window first, then its focus
// widget: it is one press however many receivers see it, and two presses are two.
TEST_F(KeyPollingTest, APressFromTheDisplayIsOnePressOnItsWayThroughWindowAndWidgets) {
  form->activateWindow();
  for (int i = 0; i < 2; ++i) QTest::keyClick(form->windowHandle(), Qt::Key_Up);
  // The running timer may have taken some at its own ticks meanwhile.
  for (int tick = 0; tick < 3; ++tick) form->KeyPollingTick();
  ExpectPlayerAt(16, 44);
}

// The board shows every change at once; an edit wakes the sleeping timer as a press does.
TEST_F(KeyPollingTest, IdlePollingSleepsUntilAPressOrABoardChangeWakesIt) {
  form->KeyPollingTick();
  EXPECT_FALSE(Polling()->isTicking());
  EXPECT_TRUE(Polling()->isEnabled());
  Press(Qt::Key_Left);
  EXPECT_TRUE(Polling()->isTicking());
  form->KeyPollingTick();
  ExpectPlayerAt(15, 46);
  EXPECT_EQ(BoardPixel(155, 465), QColor(0, 255, 0));
  EXPECT_FALSE(Polling()->isTicking());

  QTest::mouseClick(Child("PaintBox1"), Qt::LeftButton, {}, QPoint(35, 405));
  EXPECT_TRUE(Polling()->isTicking());
  EXPECT_EQ(BoardPixel(35, 405), QColor(Qt::black));
}

TEST_F(KeyPollingTest, ArrowsReachTheGameWhicheverControlHasFocus) {
  // The developer's log, hidden in play: a text control that moves its cursor with arrows.
  auto* memo = Child<QPlainTextEdit>("Memo1");
  memo->show();
  memo->setPlainText("first line\nsecond line");
  memo->moveCursor(QTextCursor::End);
  const int cursorBefore = memo->textCursor().position();
  memo->setFocus();
  PressOn(memo, Qt::Key_Up);
  form->KeyPollingTick();
  ExpectPlayerAt(16, 45);
  EXPECT_EQ(memo->textCursor().position(), cursorBefore);
}

TEST_F(KeyPollingTest, NothingMovesWhileInputIsOff) {
  S().InputEnabled = false;
  Step(Qt::Key_Up);
  ExpectPlayerAt(16, 46);
}

// Key polling moves nothing before the game has started, so an arrow pressed
// while the opening message is open is still waiting when the game begins,
// and the woken timer takes it without another press.
TEST_F(KeyPollingTest, PressDuringTheOpeningMessageIsTakenOnceTheGameHasStarted) {
  answerer.whileOpen = [](QMessageBox& box) {
    QTest::keyClick(&box, Qt::Key_Up);
    // A key-polling tick while the message is open moves nothing.
    auto* opening = qobject_cast<TForm1*>(box.parentWidget());
    ASSERT_NE(opening, nullptr);
    opening->KeyPollingTick();
    EXPECT_FALSE(opening->GameSession().State().InputEnabled);
  };
  NewWindow();
  answerer.whileOpen = nullptr;
  ExpectPlayerAt(16, 46);
  EXPECT_TRUE(QTest::qWaitFor([&] { return S().PlayerY == 45; }, 2000));
  EXPECT_EQ(S().PlayerX, 16);
}

// Down wins from (16, 47) in the escape phase; the left press of the same tick
// is taken but no longer moves the player.
TEST_F(KeyPollingTest, NoMoveFollowsAWinInTheSameTick) {
  S().EscapePhase = true;
  PlaceAt(16, 47);
  Press(Qt::Key_Left);
  Press(Qt::Key_Down);
  form->KeyPollingTick();
  ExpectPlayerAt(16, 47);
  EXPECT_EQ(BoardPixel(165, 475), QColor(0, 255, 0));
  EXPECT_EQ(BoardPixel(155, 475), QColor(128, 128, 128));
  EXPECT_FALSE(S().InputEnabled);
  EXPECT_TRUE(Child<ImageView>("Image323")->isVisible());
  EXPECT_FALSE(Polling()->isTicking());
}

// A wall drawn with the mouse can stop a slide on a door or trigger cell; the
// player stays visible there, green on the board.
TEST_F(KeyPollingTest, PlayerStaysVisibleWhereAnEditedWallStopsTheSlide) {
  struct Case {
    const char* what;
    int wallX, wallY, fromX, fromY, stopX, stopY;
  };
  const Case cases[] = {
      {"door", 23, 31, 23, 33, 23, 32},
      {"trigger row", 16, 34, 16, 36, 16, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewWindow();
    PlaceAt(c.fromX, c.fromY);
    QTest::mouseClick(Child("PaintBox1"), Qt::LeftButton, {},
                      QPoint(10 * c.wallX + 5, 10 * c.wallY + 5));
    ASSERT_EQ(BoardPixel(10 * c.wallX + 5, 10 * c.wallY + 5), QColor(Qt::black));
    Step(Qt::Key_Up);
    ExpectPlayerAt(c.stopX, c.stopY);
    EXPECT_EQ(S().LiveMap(c.stopX, c.stopY), cellPlayer);
    EXPECT_EQ(BoardPixel(10 * c.stopX + 5, 10 * c.stopY + 5), QColor(0, 255, 0));
  }
}

// With the real timer running, a key press moves the player within a few ticks.
TEST_F(KeyPollingTest, RunningKeyPollingTimerMovesThePlayer) {
  Press(Qt::Key_Up);
  EXPECT_TRUE(QTest::qWaitFor([&] { return S().PlayerY == 45; }, 2000));
}

}  // namespace
}  // namespace quarvent::testing
