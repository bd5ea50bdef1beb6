// How long the window thread stays away from its event loop while a game is played.
//
// Plays the solver's winning plan for the built-in building through the real window and the
// real sound player (SDL's dummy driver has a sound card's timing), a key press every 33 ms as
// a held key's auto-repeat sends them: moves, door sounds, the trap's messages answered, the
// resets, the escape and its countdown ticks. Every time the thread wakes in its event loop
// until it is about to wait again counts as one stretch; stretches that begin or end while
// a modal message is open are the messages' own and do not count. Prints the 99.9th
// percentile and the longest stretch, and whether the plan won; fails above 10 ms at the
// 99.9th percentile, above 15 ms at worst, or when the plan did not win (a press was lost).
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/application.h"
#include "app/device_sound_output.h"
#include "game/level.h"
#include "sdl/sdl_session.h"
#include "solver/plan.h"
#include "window/arrow_keys.h"
#include "window/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kGoalP999Ms = 10.0;
constexpr double kGoalWorstMs = 15.0;
constexpr int kPressIntervalMs = 33;

bool ModalOpen() { return QApplication::activeModalWidget() != nullptr; }

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  quarvent::SetUpApplication(app);
  QDir::setCurrent(QStringLiteral(QUARVENT_SOURCE_DIR "/data"));

  // The stretches between waking and waiting again, in milliseconds.
  std::vector<double> stretches;
  Clock::time_point awake = Clock::now();
  bool awakeInModal = false;
  bool measuring = false;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] {
    awake = Clock::now();
    awakeInModal = ModalOpen();
  });
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] {
    const std::chrono::duration<double, std::milli> busy = Clock::now() - awake;
    if (measuring && !awakeInModal && !ModalOpen()) stretches.push_back(busy.count());
    awake = Clock::now();
  });

  // Answers each message as a player would, a little after it opens.
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr && box->isVisible()) box->button(QMessageBox::Ok)->click();
  });
  answerer.start(50);

  const quarvent::TMap level = quarvent::BuildLevel();
  const quarvent::solver::Solution solution = quarvent::solver::Solve(level, {16, 46});
  if (!solution.plan) {
    std::fputs("The built-in building has no plan.\n", stderr);
    return 1;
  }
  const std::vector<quarvent::solver::Key>& keys = solution.plan->keys;

  const quarvent::SdlSession sdl;
  quarvent::DeviceSoundOutput sounds;
  quarvent::TForm1 form(sounds, level);
  form.show();
  measuring = true;

  std::size_t next = 0;
  QTimer presser;
  presser.setTimerType(Qt::PreciseTimer);
  QObject::connect(&presser, &QTimer::timeout, [&] {
    if (ModalOpen()) return;
    if (next == keys.size()) {
      presser.stop();
      // The last move and its sounds settle before the end.
      QTimer::singleShot(1000, [] { QApplication::exit(0); });
      return;
    }
    const quarvent::solver::Key key = keys[next++];
    if (key.IsReset()) {
      form.Image321Click();
      return;
    }
    QKeyEvent press(QEvent::KeyPress, quarvent::QtKeyOf(key.ArrowKey()), Qt::NoModifier);
    QApplication::sendEvent(&form, &press);
    QKeyEvent release(QEvent::KeyRelease, quarvent::QtKeyOf(key.ArrowKey()), Qt::NoModifier);
    QApplication::sendEvent(&form, &release);
  });
  presser.start(kPressIntervalMs);
  QApplication::exec();
  measuring = false;

  const quarvent::GameState& s = form.State();
  const bool won = s.EscapePhase && !s.InputEnabled;  // as the rules leave a won game
  std::sort(stretches.begin(), stretches.end());
  if (stretches.empty()) return 1;
  const double p999 = stretches[std::min(stretches.size() - 1, stretches.size() * 999 / 1000)];
  const double worst = stretches.back();
  const bool ok = won && p999 <= kGoalP999Ms && worst <= kGoalWorstMs;
  std::printf(
      "Window thread away from its event loop during a scripted game (%zu presses %d ms apart, "
      "%zu stretches): %.2f ms at the 99.9th percentile, %.2f ms at worst (goal %.0f / %.0f ms); "
      "the plan %s: %s\n",
      keys.size(), kPressIntervalMs, stretches.size(), p999, worst, kGoalP999Ms, kGoalWorstMs,
      won ? "won" : "did NOT win", ok ? "ok" : "TOO SLOW");
  return ok ? 0 : 1;
}
