// Starts Quarvent: the options, the building, the application, the sound, the window, the loop.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/application.h"
#include "app/command_line.h"
#include "app/device_sound_output.h"
#include "app/display_check.h"
#include "app/scale_setting.h"
#include "app/starting_level.h"
#include "l10n/translation.h"
#include "window/main_window.h"

namespace {

// Without any display Qt would abort with a message about platform plugins;
// say plainly what is missing instead.
bool DisplayAvailable() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  quarvent::l10n::UseLanguageFromEnvironment();
  // A reader that has gone away (a closed pipe on stdout or stderr) costs the
  // line being written, not the game.
  std::signal(SIGPIPE, SIG_IGN);
  // Help, version and wrong options are answered before anything needs a display.
  const quarvent::CommandLine options =
      quarvent::ParseCommandLine(quarvent::ArgumentList(argc, argv));
  std::fputs(options.output.c_str(), stdout);
  std::fputs(options.errors.c_str(), stderr);
  if (options.exitStatus) return *options.exitStatus;

  // A refused drawing is told before anything needs a display, like a wrong option.
  const quarvent::StartingLevel start = quarvent::ChooseLevel(options);
  std::fputs(start.output.c_str(), stdout);
  std::fputs(start.errors.c_str(), stderr);
  std::fflush(stdout);  // the building's number shows while the game runs, also through a pipe
  if (!start.level) return 2;

  if (!DisplayAvailable()) {
    std::fputs(quarvent::DisplayFailureMessage().c_str(), stderr);
    return 1;
  }
  quarvent::DisplayOpeningGuard displayGuard;
  QApplication app(argc, argv);
  displayGuard.Done();
  quarvent::SetUpApplication(app);
  quarvent::QuitOnTerminationSignals();
  quarvent::EndSoonAfterTerminationSignals();

  quarvent::DeviceSoundOutput sounds(options.mute ? quarvent::SoundDevice::None
                                                  : quarvent::SoundDevice::Open);
  quarvent::TForm1 form(sounds, *start.level);
  // Ended already during the opening message: by a signal or the close keys.
  if (quarvent::TerminationRequested() || form.Ending()) return 0;
  if (!start.building.isEmpty()) form.ShowBuildingInTitle(start.building);
  quarvent::UseStartingScale(form, options.scale);
  form.show();
  return QApplication::exec();
}
