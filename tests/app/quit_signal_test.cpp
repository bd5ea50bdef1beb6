// The game-over sound holds the game, not the window: while it plays, with the real sound
// player behind the window, the window repaints, and a termination signal, the close box,
// Ctrl+Q and Ctrl+W end the game at once.
#include <gtest/gtest.h>

#include <signal.h>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <chrono>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <thread>

#include "app/application.h"
#include "app/device_sound_output.h"
#include "audio/wait_interruption.h"
#include "sdl/sdl_session.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wave_bytes.h"
#include "tests/support/window_fixture.h"
#include "window/board_view.h"

namespace quarvent::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A working directory whose game-over sound is a valid wave file of 30 s at
// 8 kHz (a quiet hum), played by SDL's silent driver.
class LongGameOverSound {
 public:
  LongGameOverSound() {
    WriteFile(data_.Path() / "gameover.wav", WaveBytes(Pattern(30 * 8000, 200), 8000));
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl_.emplace();
  }

 private:
  std::optional<SdlSession> sdl_;  // started with the driver named above
  const TempDir data_;
  const ScopedWorkingDirectory cwd_{data_.Path()};
};

// The long game-over sound in place, each test opens its window on the real sound
// player; the window begins in the escape phase with one second left.
class GameOverSoundTest : public WindowTest {
 protected:
  void SetUp() override { longSound_.emplace(); }
  void TearDown() override {
    form.reset();
    sounds_.reset();
    longSound_.reset();
  }
  void OpenWindowWithOneSecondLeft() {
    form.reset();
    sounds_.reset();
    sounds_.emplace();
    NewWindow(std::nullopt, &*sounds_);
    EnterEscapePhase();
    S().Countdown = 1;
  }
  // The last second runs out: the game-over sound starts, and the game holds for it.
  void LastSecond() {
    PassMs(1000);
    EXPECT_EQ(form->GameSession().Waiting().kind, Pending::Kind::Sound);
  }

  std::optional<LongGameOverSound> longSound_;
  std::optional<DeviceSoundOutput> sounds_;
};
using QuitSignal = GameOverSoundTest;
using GameOverSound = GameOverSoundTest;

TEST_F(QuitSignal, EndsTheGameDuringTheGameOverSoundAtOnce) {
  QuitOnTerminationSignals();
  OpenWindowWithOneSecondLeft();

  // The signal comes while the sound plays: the last second ran out 300 ms before.
  std::thread signal([] {
    std::this_thread::sleep_for(300ms);
    std::raise(SIGTERM);
  });
  QTimer::singleShot(0, form.get(), [this] { LastSecond(); });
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

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(GameOverSound, HoldsTheGameButNotTheWindow) {
  struct Ending {
    const char* name;
    std::function<void(TForm1&)> end;
  };
  const Ending endings[] = {
      {"close box", [](TForm1& window) { window.close(); }},
      {"Ctrl+Q", [](TForm1& window) { QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier); }},
      {"Ctrl+W", [](TForm1& window) { QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier); }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    OpenWindowWithOneSecondLeft();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    PaintCounter counter(*Child("PaintBox1"));
    log.Take();

    bool stillHeld = false;
    int paintsWhileHeld = 0;
    QTimer::singleShot(0, form.get(), [this] { LastSecond(); });
    // 300 ms into the 30 s sound: the board is asked to repaint; 200 ms later the game ends.
    QTimer::singleShot(300, form.get(), [&] {
      counter.paints = 0;
      Child("PaintBox1")->update();
    });
    QTimer::singleShot(500, form.get(), [&] {
      paintsWhileHeld = counter.paints;
      stillHeld = form->GameSession().Waiting().kind == Pending::Kind::Sound;
      ending.end(*form);
    });
    QTimer::singleShot(40000, qApp, [] { QApplication::exit(2); });  // never reached when it works
    const auto started = Clock::now();
    const int status = QApplication::exec();
    const auto took = Clock::now() - started;

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(stillHeld);
    EXPECT_GT(paintsWhileHeld, 0);
    EXPECT_FALSE(form->isVisible());
    // About 0.5 s; generous against a loaded machine, far below the sound's 30 s.
    EXPECT_LT(took, 5s);
    // The game ended there: the game-over message never opened.
    QTest::qWait(50);
    for (const std::string& line : log.Take())
      EXPECT_EQ(line.rfind("message", 0), std::string::npos) << line;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// On a real X display whose server goes away while the game-over sound plays,
// the game ends as it does in play, not once the sound is over. The process ends
// inside this test; display_gone_test.sh runs it on Xvfb and judges how soon.
TEST_F(GameOverSound, ADisplayThatGoesAwayEndsTheGameAtOnce) {
  const char* server = std::getenv("QUARVENT_TEST_X_SERVER_PID");
  if (server == nullptr || QGuiApplication::platformName() != QStringLiteral("xcb")) {
    GTEST_SKIP() << "runs on Xvfb through display_gone_test.sh";
  }
  const pid_t serverPid = static_cast<pid_t>(std::atol(server));
  OpenWindowWithOneSecondLeft();
  // Half a second into the 30 s sound the X server ends.
  QTimer::singleShot(0, form.get(), [this] { LastSecond(); });
  QTimer::singleShot(500, qApp, [serverPid] { ::kill(serverPid, SIGKILL); });
  QApplication::exec();
  ADD_FAILURE() << "the game lived on after its display had gone";
}

}  // namespace
}  // namespace quarvent::testing
