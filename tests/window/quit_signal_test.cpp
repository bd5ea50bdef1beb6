// The game-over sound holds the game, not the window: while it plays, with the real sound
// player behind the window, the window repaints, and a termination signal, the close box,
// Ctrl+Q and Ctrl+W end the game at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "audio/wait_interruption.h"
#include "tests/support/window_fixture.h"
#include "window/application.h"
#include "window/board_view.h"
#include "window/device_sound_output.h"

namespace quarvent::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A valid wave file of 30 s: 8 kHz, 8-bit mono, 240 KB of quiet hum.
void WriteLongGameOverSound(const QString& path) {
  constexpr std::uint32_t kRate = 8000;
  constexpr std::uint32_t kBytes = kRate * 30;
  QByteArray file;
  const auto put = [&file](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.append(static_cast<char>(value >> (8 * i)));
  };
  file.append("RIFF");
  put(36 + kBytes, 4);
  file.append("WAVEfmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  put(kRate, 4);  // bytes per second
  put(1, 2);      // bytes per frame
  put(8, 2);      // bits per sample
  file.append("data");
  put(kBytes, 4);
  for (std::uint32_t i = 0; i < kBytes; ++i) file.append(static_cast<char>(128 + (i % 16)));
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  ASSERT_EQ(out.write(file), file.size());
}

TEST(QuitSignal, EndsTheGameDuringTheGameOverSoundAtOnce) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  WriteLongGameOverSound(data.filePath("gameover.wav"));
  const QString previousDirectory = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(data.path()));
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
  QDir::setCurrent(previousDirectory);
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

TEST(GameOverSound, HoldsTheGameButNotTheWindow) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  WriteLongGameOverSound(data.filePath("gameover.wav"));
  const QString previousDirectory = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(data.path()));
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);

  struct Ending {
    const char* name;
    std::function<void(TForm1&)> end;
  };
  const Ending endings[] = {
      {"close box", [](TForm1& form) { form.close(); }},
      {"Ctrl+Q", [](TForm1& form) { QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier); }},
      {"Ctrl+W", [](TForm1& form) { QTest::keyClick(&form, Qt::Key_W, Qt::ControlModifier); }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    EventLog log;
    MessageAnswerer answerer(log);
    DeviceSoundOutput sounds;
    TForm1 form(sounds);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    PaintCounter counter(*form.PaintBox1);
    form.GameRules().State().Countdown = 1;
    log.Take();

    bool tickReturned = false;
    int paintsWhileHeld = 0;
    QTimer::singleShot(0, &form, [&] {
      form.Timer3Timer();
      tickReturned = true;
    });
    // 300 ms into the 30 s sound: the board is asked to repaint; 200 ms later the game ends.
    QTimer::singleShot(300, &form, [&] {
      counter.paints = 0;
      form.PaintBox1->update();
    });
    QTimer::singleShot(500, &form, [&] {
      paintsWhileHeld = counter.paints;
      ending.end(form);
    });
    QTimer::singleShot(40000, qApp, [] { QApplication::exit(2); });  // never reached when it works
    const auto started = Clock::now();
    const int status = QApplication::exec();
    const auto took = Clock::now() - started;

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(tickReturned);
    EXPECT_GT(paintsWhileHeld, 0);
    EXPECT_FALSE(form.isVisible());
    // About 0.5 s; generous against a loaded machine, far below the sound's 30 s.
    EXPECT_LT(took, 5s);
    // The game ended there: the game-over message never opened.
    for (const std::string& line : log.Take())
      EXPECT_EQ(line.rfind("message", 0), std::string::npos) << line;
  }
  QDir::setCurrent(previousDirectory);
}

}  // namespace
}  // namespace quarvent::testing
