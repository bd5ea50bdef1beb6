// A termination signal ends the game at once even while it plays the game-over
// sound synchronously, with the real sound player behind the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "audio/wait_interruption.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wave_bytes.h"
#include "tests/support/window_fixture.h"
#include "window/application.h"
#include "window/device_sound_output.h"

namespace quarvent::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A valid wave file of 30 s at 8 kHz: a quiet hum.
void WriteLongGameOverSound(const std::filesystem::path& path) {
  WriteFile(path, WaveBytes(Pattern(30 * 8000, 200), 8000));
}

TEST(QuitSignal, EndsTheGameDuringTheGameOverSoundAtOnce) {
  const TempDir data;
  WriteLongGameOverSound(data.Path() / "gameover.wav");
  const ScopedWorkingDirectory cwd(data.Path());
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);

  QuitOnTerminationSignals();
  EventLog log;
  MessageAnswerer answerer(log);
  DeviceSoundOutput sounds;
  TForm1 form(sounds);
  form.show();
  form.GameRules().State().Countdown = 1;

  // The signal comes while the sound plays: the tick below has been running for 300 ms.
  std::thread signal([] {
    std::this_thread::sleep_for(300ms);
    std::raise(SIGTERM);
  });
  QTimer::singleShot(0, &form, [&form] { form.Timer3Timer(); });
  QTimer::singleShot(40000, qApp, [] { QApplication::exit(2); });  // never reached when it works
  const auto started = Clock::now();
  const int status = QApplication::exec();
  const auto took = Clock::now() - started;
  signal.join();

  EXPECT_EQ(status, 0);
  // About 0.3 s; generous against a loaded machine, far below the sound's 30 s.
  EXPECT_LT(took, 3s);
  EXPECT_TRUE(TerminationRequested());
  ResumeSoundWaits();
}

}  // namespace
}  // namespace quarvent::testing
