// Times a program from its start to the moment the X server maps its first window.
// Listens for MapNotify on the root window of $DISPLAY (no polling), starts the program, waits
// for the first top-level window to be mapped, prints the milliseconds in between and ends the
// program. Usage: map_timer <program> [arguments...]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: map_timer <program> [arguments...]\n", stderr);
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fputs("map_timer: cannot open the display\n", stderr);
    return 1;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
  // A round trip: the server has taken the mask before the program starts.
  free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  if (child < 0) return 1;
  int status = 1;
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
    free(event);
    if (mapped) {
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - started;
      std::printf("%.2f\n", took.count());
      status = 0;
      break;
    }
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  xcb_disconnect(connection);
  return status;
}
