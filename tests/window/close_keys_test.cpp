// Ctrl+Q and Ctrl+W close the game window like its close box, whichever control has the focus.
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/window_fixture.h"
#include "window/board_view.h"
#include "window/image_view.h"

namespace quarvent::testing {
namespace {

class CloseKeysTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
};

TEST_F(CloseKeysTest, CtrlQAndCtrlWCloseTheWindowFromEveryControl) {
  struct Target {
    const char* name;
    std::function<QWidget*()> widget;
  };
  const Target targets[] = {
      {"window", [this]() -> QWidget* { return form.get(); }},
      {"board", [this]() -> QWidget* { return Child<BoardView>("PaintBox1"); }},
      // The developer's log, hidden in play: a text control that takes many keys of its own.
      {"memo",
       [this]() -> QWidget* {
         auto* memo = Child<QPlainTextEdit>("Memo1");
         memo->show();
         return memo;
       }},
      // The reset button, shown once the trap has been sprung.
      {"reset button",
       [this]() -> QWidget* {
         PlaceAt(16, 36);
         Step(Qt::Key_Up);
         auto* button = Child<ImageView>("Image321");
         EXPECT_TRUE(button->isVisible());
         return button;
       }},
  };
  for (const Qt::Key key : {Qt::Key_Q, Qt::Key_W}) {
    for (const Target& target : targets) {
      SCOPED_TRACE(std::string(key == Qt::Key_Q ? "Ctrl+Q on " : "Ctrl+W on ") + target.name);
      SetUp();
      QSignalSpy closed(form.get(), &TForm1::closed);
      QWidget* widget = target.widget();
      widget->setFocus();
      QTest::keyClick(widget, key, Qt::ControlModifier);
      EXPECT_FALSE(form->isVisible());
      EXPECT_EQ(closed.count(), 1);
    }
  }
}

TEST_F(CloseKeysTest, OtherKeysLeaveTheWindowOpen) {
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Q, Qt::NoModifier},      {Qt::Key_W, Qt::NoModifier},
      {Qt::Key_Q, Qt::AltModifier},     {Qt::Key_A, Qt::ControlModifier},
      {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_F4, Qt::ControlModifier},
  };
  for (const auto& [key, modifiers] : keys) {
    QTest::keyClick(form.get(), key, modifiers);
    EXPECT_TRUE(form->isVisible()) << QKeySequence(key | modifiers).toString().toStdString();
  }
}

// As in the program: closing the only window ends the event loop with status 0.
TEST_F(CloseKeysTest, ClosingEndsTheEventLoopWithStatusZero) {
  QTimer::singleShot(0, form.get(),
                     [this] { QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier); });
  QTimer::singleShot(10000, qApp, [] { QApplication::exit(1); });  // never reached when it works
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace quarvent::testing
