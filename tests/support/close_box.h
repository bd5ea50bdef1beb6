// What a window manager sends when a window's close box is clicked: WM_DELETE_WINDOW in a
// WM_PROTOCOLS client message, for the tests of closing the game on X11.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace quarvent::testing {

inline xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// Sends the close box's message to `window` and flushes it; false when the display refused it.
inline bool SendCloseBox(xcb_connection_t* connection, xcb_window_t window) {
  xcb_client_message_event_t event;
  std::memset(&event, 0, sizeof event);
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = InternAtom(connection, "WM_PROTOCOLS");
  event.data.data32[0] = InternAtom(connection, "WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  if (event.type == XCB_ATOM_NONE) return false;
  const xcb_void_cookie_t sent = xcb_send_event_checked(
      connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
  xcb_generic_error_t* error = xcb_request_check(connection, sent);
  const bool delivered = error == nullptr;
  std::free(error);
  return delivered;
}

}  // namespace quarvent::testing
