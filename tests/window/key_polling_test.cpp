// Arrow keys: each press queued once, taken at the ticks, reaching the game from anywhere.
#include <QPlainTextEdit>
#include <QTest>

#include "tests/support/window_fixture.h"
#include "window/board_view.h"
#include "window/image_view.h"

namespace quarvent::testing {
namespace {

class KeyPollingTest : public WindowTest {
 protected:
  void Press(Qt::Key key, QWidget* target = nullptr) {
    QTest::keyClick(target ? target : form.get(), key);
  }
  void ExpectPlayerAt(int x, int y) {
    EXPECT_EQ(S().PlayerX, x);
    EXPECT_EQ(S().PlayerY, y);
  }
};

TEST_F(KeyPollingTest, OnePressMovesOnceAndOnlyAtTheTick) {
  Press(Qt::Key_Up);
  ExpectPlayerAt(16, 46);
  form->Timer2Timer();
  ExpectPlayerAt(16, 45);
  form->Timer2Timer();
  ExpectPlayerAt(16, 45);
}

// A wall at (17, 47) tells the orders apart: down then right ends at (16, 47)
// against the wall; right then down would end at (17, 46).
TEST_F(KeyPollingTest, DownIsTakenBeforeRightInTheSameTick) {
  S().LiveMap(17, 47) = cellWall;
  Press(Qt::Key_Right);
  Press(Qt::Key_Down);
  form->Timer2Timer();
  ExpectPlayerAt(16, 47);
}

TEST_F(KeyPollingTest, AllFourArrowsInOneTickEachMoveFromWhereThePreviousLeftOff) {
  S().LiveMap(17, 46) = cellWall;
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) Press(key);
  form->Timer2Timer();  // down to (16, 47), right to (17, 47), up blocked, left to (16, 47)
  ExpectPlayerAt(16, 47);
}

TEST_F(KeyPollingTest, PressMadeDuringTheTrapMessagesMovesThePlayerAfterThem) {
  PlaceAt(16, 36);
  bool pollingPausedDuringMessages = false;
  answerer.whileOpen = [&](QMessageBox& box) {
    if (box.text().startsWith("Sie können jederzeit den Reset-knopf drücken")) {
      pollingPausedDuringMessages = !form->Timer2->isEnabled();
      QTest::keyClick(&box, Qt::Key_Left);
    }
  };
  Press(Qt::Key_Up);
  form->Timer2Timer();
  // Up sprang the trap and left the player at (16, 34); the left arrow,
  // pressed while a message was open, is taken later in the same tick.
  ExpectPlayerAt(15, 34);
  EXPECT_TRUE(pollingPausedDuringMessages);
  EXPECT_TRUE(form->Timer2->isEnabled());
  EXPECT_FALSE(form->Image321->isHidden());
}

// Two right presses made during the trap messages, on the message's button
// (the event goes on from the button to the message): the first moves after
// the messages in the tick that sprang the trap, the second at the next tick.
TEST_F(KeyPollingTest, EachPressMadeDuringTheTrapMessagesMovesAfterThemEachArrowOnceATick) {
  PlaceAt(16, 36);
  bool pressed = false;
  answerer.whileOpen = [&](QMessageBox& box) {
    if (pressed) return;
    pressed = true;
    for (int i = 0; i < 2; ++i) QTest::keyClick(box.button(QMessageBox::Ok), Qt::Key_Right);
  };
  Press(Qt::Key_Up);
  form->Timer2Timer();
  ExpectPlayerAt(17, 34);
  EXPECT_TRUE(form->Timer2->isTicking());
  form->Timer2Timer();
  ExpectPlayerAt(18, 34);
  form->Timer2Timer();
  ExpectPlayerAt(18, 34);
}

// A key press from the display reaches the window first, then its focus
// widget: it is one press however many receivers see it, and two presses are two.
TEST_F(KeyPollingTest, APressFromTheDisplayIsOnePressOnItsWayThroughWindowAndWidgets) {
  form->activateWindow();
  for (int i = 0; i < 2; ++i) QTest::keyClick(form->windowHandle(), Qt::Key_Up);
  // The running timer may have taken some at its own ticks meanwhile.
  for (int tick = 0; tick < 3; ++tick) form->Timer2Timer();
  ExpectPlayerAt(16, 44);
}

TEST_F(KeyPollingTest, IdlePollingSleepsUntilAPressOrABoardChangeWakesIt) {
  form->Timer2Timer();
  EXPECT_FALSE(form->Timer2->isTicking());
  EXPECT_TRUE(form->Timer2->isEnabled());
  Press(Qt::Key_Left);
  EXPECT_TRUE(form->Timer2->isTicking());
  form->Timer2Timer();
  ExpectPlayerAt(15, 46);
  EXPECT_FALSE(form->Timer2->isTicking());

  QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(35, 405));
  EXPECT_TRUE(form->Timer2->isTicking());
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return form->PaintBox1->grab().toImage().pixelColor(35, 405) == QColor(Qt::black); },
      2000));
}

TEST_F(KeyPollingTest, ArrowsReachTheGameWhicheverControlHasFocus) {
  form->Memo1->show();
  form->Memo1->setPlainText("first line\nsecond line");
  form->Memo1->moveCursor(QTextCursor::End);
  const int cursorBefore = form->Memo1->textCursor().position();
  form->Memo1->setFocus();
  Press(Qt::Key_Up, form->Memo1);
  form->Timer2Timer();
  ExpectPlayerAt(16, 45);
  EXPECT_EQ(form->Memo1->textCursor().position(), cursorBefore);
}

TEST_F(KeyPollingTest, NothingMovesWhileInputIsOff) {
  S().InputEnabled = false;
  Press(Qt::Key_Up);
  form->Timer2Timer();
  ExpectPlayerAt(16, 46);
}

// Key polling queries nothing before the game has started, so an arrow pressed
// while the opening message is open is still waiting when input turns on, and
// is taken at the first tick without another press.
TEST_F(KeyPollingTest, PressDuringTheOpeningMessageIsTakenOnceTheGameHasStarted) {
  form.reset();
  answerer.whileOpen = [](QMessageBox& box) {
    QTest::keyClick(&box, Qt::Key_Up);
    // A key-polling tick while the message is open finds input still off.
    auto* creating = qobject_cast<TForm1*>(box.parentWidget());
    ASSERT_NE(creating, nullptr);
    creating->Timer2Timer();
  };
  form = std::make_unique<TForm1>(sounds);
  answerer.whileOpen = nullptr;
  form->show();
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
  form->Timer2Timer();
  ExpectPlayerAt(16, 47);
  EXPECT_EQ(S().LiveMap(16, 47), cellPlayer);
  EXPECT_EQ(S().LiveMap(15, 47), cellFloor);
  EXPECT_FALSE(S().InputEnabled);
  EXPECT_FALSE(form->Image323->isHidden());
  EXPECT_FALSE(form->Timer2->isTicking());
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
    form.reset();
    form = std::make_unique<TForm1>(sounds);
    form->show();
    PlaceAt(c.fromX, c.fromY);
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {},
                      QPoint(10 * c.wallX + 5, 10 * c.wallY + 5));
    ASSERT_EQ(S().LiveMap(c.wallX, c.wallY), cellWall);
    Press(Qt::Key_Up);
    form->Timer2Timer();
    ExpectPlayerAt(c.stopX, c.stopY);
    EXPECT_EQ(S().LiveMap(c.stopX, c.stopY), cellPlayer);
    EXPECT_EQ(form->PaintBox1->grab().toImage().pixelColor(10 * c.stopX + 5, 10 * c.stopY + 5),
              QColor(0, 255, 0));
  }
}

// With the real timer running, a key press moves the player within a few ticks.
TEST_F(KeyPollingTest, RunningKeyPollingTimerMovesThePlayer) {
  Press(Qt::Key_Up);
  EXPECT_TRUE(QTest::qWaitFor([&] { return S().PlayerY == 45; }, 2000));
}

}  // namespace
}  // namespace quarvent::testing
