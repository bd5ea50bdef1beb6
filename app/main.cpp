// Starts Quarvent: the options, the building, the application, the sound, the window, the loop.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/application.h"
#include "app/colors_setting.h"
#include "app/command_line.h"
#include "app/device_sound_output.h"
#include "app/difficulty_setting.h"
#include "app/display_check.h"
#include "app/records_thread.h"
#include "app/scale_setting.h"
#include "app/starting_level.h"
#include "audio/sound_texts.h"
#include "l10n/standard_output.h"
#include "l10n/translation.h"
#include "records/records_file.h"
#include "sdl/sdl_session.h"
#include "solver/hint.h"
#include "window/main_window.h"

namespace {

// Without any display Qt would abort with a message about platform plugins;
// say plainly what is missing instead.
bool DisplayAvailable() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

// Before anything else of the program's own, even before main: a termination
// signal at any moment of start-up ends the program with status 0, not with the
// signal's default death. Only the loading of the libraries comes earlier.
[[gnu::constructor]] void CatchTerminationSignalsFirst() { quarvent::EndOnTerminationSignals(); }

}  // namespace

int main(int argc, char** argv) {
  const quarvent::EndOfRun endOfRun;
  quarvent::l10n::UseLanguageFromEnvironment();
  quarvent::TranslateSoundTextsWith(quarvent::l10n::TranslateText);
  // A reader that has gone away (a closed pipe on stdout or stderr) costs the
  // line being written, not the game.
  std::signal(SIGPIPE, SIG_IGN);
  // Help, version and wrong options are answered before anything needs a display.
  const quarvent::CommandLine options =
      quarvent::ParseCommandLine(quarvent::ArgumentList(argc, argv));
  std::fputs(options.output.c_str(), stdout);
  std::fputs(options.errors.c_str(), stderr);
  if (options.exitStatus)
    return quarvent::l10n::FinishStandardOutput("quarvent", *options.exitStatus);

  // A refused drawing is told before anything needs a display, like a wrong option.
  // --difficulty for this run, else the one chosen last in the menu.
  const quarvent::Difficulty difficulty = options.difficulty.value_or(
      quarvent::RememberedDifficulty().value_or(quarvent::Difficulty::Normal));
  const quarvent::StartingLevel start = quarvent::ChooseLevel(options, difficulty);
  std::fputs(start.output.c_str(), stdout);
  std::fputs(start.errors.c_str(), stderr);
  if (!start.level) return quarvent::l10n::FinishStandardOutput("quarvent", 2);
  // The building's number shows while the game runs, also through a pipe. Lost, it
  // is told on stderr, and the game is played all the same.
  quarvent::l10n::FinishStandardOutput("quarvent", 0);

  if (!DisplayAvailable()) {
    std::fputs(quarvent::DisplayFailureMessage().c_str(), stderr);
    return 1;
  }
  quarvent::DisplayOpeningGuard displayGuard;
  QApplication app(argc, argv);
  displayGuard.Done();
  quarvent::SetUpApplication(app);
  quarvent::QuitOnTerminationSignals();

  // SDL is set up here, on this thread, before the sound's threads start and the
  // window looks for gamepads, and shut down after both are gone.
  const quarvent::SdlSession sdl;
  quarvent::DeviceSoundOutput sounds(options.mute ? quarvent::SoundDevice::None
                                                  : quarvent::SoundDevice::Open);
  // The hint key plans with the solver; the planner outlives the window's game.
  const quarvent::solver::HintPlanner hints;
  // The opening message opens here; the window appears once it has been read.
  quarvent::TForm1 form(sounds, start.ToBuilding());
  quarvent::Session& session = form.GameSession();
  // The records file is only named here; it is read when the player asks (S)
  // or wins, so that the start never waits for it.
  if (options.records) session.KeepRecords(quarvent::records::RecordsPathFromEnvironment());
  // They are read and summed on a thread of their own; the answer comes back to
  // the window's thread through its event loop, dropped if the window is gone.
  quarvent::RecordsThread recordsThread([&form](quarvent::RecordsAnswer answer) {
    QMetaObject::invokeMethod(
        &form, [&form, answer = std::move(answer)] { form.RecordsRead(answer); },
        Qt::QueuedConnection);
  });
  session.UseRecordsReader(&recordsThread);
  quarvent::GeneratedBuildings buildings;
  session.UseBuildings(&buildings);
  session.SetDifficulty(difficulty);
  session.UseHints(&hints);
  quarvent::UseStartingScale(form, options.scale);
  quarvent::UseStartingLook(form, options.colors);
  quarvent::RememberDifficultyChoices(form);
  // Closed during the first opening message, the window never appeared, so its
  // closing is no last window's.
  QObject::connect(&form, &quarvent::TForm1::closed, &app, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  form.ShowWhenReady();
  const int status = QApplication::exec();
  // The thread ends before the window it answers to.
  session.UseRecordsReader(nullptr);
  return status;
}
