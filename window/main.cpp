// Starts Quarvent: the application, the sound, the window and its event loop.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "window/application.h"
#include "window/display_check.h"
#include "window/main_window.h"
#include "window/sdl_sounds.h"

namespace {

// Without any display Qt would abort with a message about platform plugins;
// say plainly what is missing instead.
bool DisplayAvailable() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayAvailable()) {
    std::fputs("Quarvent needs a graphical desktop (X11 or Wayland), but no display was found.\n"
               "Start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY.\n",
               stderr);
    return 1;
  }
  quarvent::DisplayOpeningGuard displayGuard;
  QApplication app(argc, argv);
  displayGuard.Done();
  quarvent::SetUpApplication(app);
  quarvent::QuitOnTerminationSignals();
  quarvent::EndSoonAfterTerminationSignals();

  quarvent::SdlSounds sounds;
  quarvent::TForm1 form(sounds);
  if (quarvent::TerminationRequested()) return 0;
  form.show();
  return QApplication::exec();
}
