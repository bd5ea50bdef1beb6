// The window manager's close box ends the game also while one of its messages is open (X11).
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QTest>
#include <cstdlib>
#include <cstring>

#include "tests/support/window_fixture.h"

namespace quarvent::testing {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// What a window manager sends when the close box is clicked.
void ClickCloseBox(QWidget& window) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  ASSERT_NE(x11, nullptr);
  xcb_connection_t* connection = x11->connection();
  xcb_client_message_event_t event;
  std::memset(&event, 0, sizeof event);
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = xcb_window_t(window.winId());
  event.type = Atom(connection, "WM_PROTOCOLS");
  event.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(connection);
}

// Run on a virtual X display by close_box_test.sh; skipped elsewhere.
TEST_F(WindowTest, CloseBoxEndsTheGameWhileATrapMessageIsOpen) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X11 display";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  answerer.whileOpen = [&](QMessageBox&) {
    answerer.whileOpen = nullptr;
    ClickCloseBox(*form);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Ending(); }, 5000));
  };
  PlacePlayer(S(), 16, 36);
  log.Take();
  QTest::keyClick(form.get(), Qt::Key_Up);
  form->Timer2Timer();
  std::vector<std::string> messages;
  for (const std::string& line : log.Take())
    if (line.starts_with("message ")) messages.push_back(line);
  EXPECT_EQ(messages, std::vector<std::string>{"message Sie sind gefangen !!!"});
  EXPECT_TRUE(form->Ending());
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace quarvent::testing
