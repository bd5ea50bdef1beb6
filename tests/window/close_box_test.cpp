// The window manager's close box ends the game also while one of its messages is open (X11).
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/close_box.h"
#include "tests/support/window_fixture.h"

namespace quarvent::testing {
namespace {

// What a window manager sends when the close box is clicked.
void ClickCloseBox(QWidget& window) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  ASSERT_NE(x11, nullptr);
  ASSERT_TRUE(SendCloseBox(x11->connection(), xcb_window_t(window.winId())));
}

// Run on a virtual X display by close_box_test.sh; skipped elsewhere. The
// messages still to come never open, and the window says it has closed.
TEST_F(WindowTest, CloseBoxEndsTheGameWhileATrapMessageIsOpen) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X11 display";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QSignalSpy closed(form.get(), &TForm1::closed);
  answerer.whileOpen = [&](QMessageBox&) {
    answerer.whileOpen = nullptr;
    ClickCloseBox(*form);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 5000));
  };
  PlaceAt(16, 36);
  log.Take();
  Step(Qt::Key_Up);
  QTest::qWait(100);  // time for a message that should not come
  std::vector<std::string> messages;
  for (const std::string& line : log.Take())
    if (line.starts_with("message ")) messages.push_back(line);
  EXPECT_EQ(messages, std::vector<std::string>{"message Sie sind gefangen !!!"});
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(closed.count(), 1);
}

}  // namespace
}  // namespace quarvent::testing
