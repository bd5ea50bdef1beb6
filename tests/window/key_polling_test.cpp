// Arrow keys: latched between polls, taken in a fixed order, reaching the game from anywhere.
#include <QPlainTextEdit>
#include <QTest>

#include "game/texts.h"
#include "window/board_view.h"
#include "window/image_view/image_view.h"
#include "tests/support/window_fixture.h"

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
    if (box.text() == QString::fromUtf8(texts::kTrap[2].data())) {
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

// Right is checked before up, so a right press made during the trap messages
// waits for the next tick, and keeps the polling awake for it.
TEST_F(KeyPollingTest, PressOfAnArrowAlreadyCheckedInTheTickIsTakenAtTheNextTick) {
  PlaceAt(16, 36);
  answerer.whileOpen = [&](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Right); };
  Press(Qt::Key_Up);
  form->Timer2Timer();
  ExpectPlayerAt(16, 34);
  EXPECT_TRUE(form->Timer2->isTicking());
  form->Timer2Timer();
  ExpectPlayerAt(17, 34);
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
  QTRY_COMPARE_WITH_TIMEOUT(form->PaintBox1->grab().toImage().pixelColor(35, 405),
                            QColor(Qt::black), 2000);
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

// With the real timer running, a key press moves the player within a few ticks.
TEST_F(KeyPollingTest, RunningKeyPollingTimerMovesThePlayer) {
  Press(Qt::Key_Up);
  QTRY_COMPARE_WITH_TIMEOUT(S().PlayerY, 45, 2000);
}

}  // namespace
}  // namespace quarvent::testing
