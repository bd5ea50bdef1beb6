// Catches WM_DELETE_WINDOW for the game window before Qt drops it behind a modal message.
#include "window/close_box_watch.h"

#include <xcb/xcb.h>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace quarvent {
namespace {

// Sees X11 events before Qt handles them and turns the window manager's request to close one
// window into a callback, as long as a modal widget is active. The constructor looks up the two
// atoms that identify such a request and installs the filter once both are known. The filter then
// compares client messages with them, and the destructor removes it.
std::uint32_t InternAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  // The caller owns the reply and frees it; a failed request gives 0, which the constructor takes
  // as unknown.
  if (reply == nullptr) return 0;
  const std::uint32_t atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

CloseBoxWatch::CloseBoxWatch(QWidget& window, std::function<void()> close)
    : window_(window), close_(std::move(close)) {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return;
  protocolsAtom_ = InternAtom(x11->connection(), "WM_PROTOCOLS");
  deleteAtom_ = InternAtom(x11->connection(), "WM_DELETE_WINDOW");
  if (protocolsAtom_ != 0 && deleteAtom_ != 0) qApp->installNativeEventFilter(this);
}

CloseBoxWatch::~CloseBoxWatch() {
  if (qApp) qApp->removeNativeEventFilter(this);
}

// Without an open message Qt closes the window itself, as always.
bool CloseBoxWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event sent by another client, so it is masked off before the type is
  // compared.
  if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  const auto* client = static_cast<const xcb_client_message_event_t*>(message);
  if (client->format != 32 || client->type != protocolsAtom_ ||
      client->data.data32[0] != deleteAtom_)
    return false;
  // winId() would create a native window where none exists yet, hence the test before it.
  if (!window_.testAttribute(Qt::WA_WState_Created) || client->window != window_.winId())
    return false;
  if (QApplication::activeModalWidget() == nullptr) return false;
  close_();
  return true;
}

}  // namespace quarvent
