// For the shell tests: asks an X window to close as a window manager's close box does, with the
// WM_DELETE_WINDOW message of WM_PROTOCOLS. Usage: close_window <window id>; DISPLAY names the
// display. Exits 1 when the display or the window cannot be reached.
#include <cstdio>
#include <cstdlib>

#include "tests/support/close_box.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: close_window <window id>\n");
    return 2;
  }
  char* end = nullptr;
  const unsigned long window = std::strtoul(argv[1], &end, 0);
  if (end == argv[1] || *end != '\0' || window == 0) {
    std::fprintf(stderr, "close_window: %s is no window id\n", argv[1]);
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    std::fprintf(stderr, "close_window: cannot open the display\n");
    return 1;
  }
  const bool delivered = quarvent::testing::SendCloseBox(connection, xcb_window_t(window));
  xcb_disconnect(connection);
  if (!delivered) std::fprintf(stderr, "close_window: window %s cannot be reached\n", argv[1]);
  return delivered ? 0 : 1;
}
