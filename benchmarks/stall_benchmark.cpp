// How long the window thread stays away from its event loop while a game is played, and how
// many presses a game played on a busy machine loses.
//
// Plays the solver's winning plan for the built-in building through the real window and the
// real sound player (SDL's dummy driver has a sound card's timing), a key press every 33 ms as
// a held key's auto-repeat sends them: moves, door sounds, the trap's messages answered, the
// resets, the escape and its countdown ticks. The presses reach the window as a display
// server hands them over: each stamped with when its key went down, and all that fell due
// while the window was busy at once. Every time the thread wakes in its event loop until it
// is about to wait again counts as one stretch; stretches that begin or end while a modal
// message is open are the messages' own and do not count. Prints the 99.9th percentile and
// the longest stretch, and whether the plan won; fails above 10 ms at the 99.9th percentile,
// above 15 ms at worst, or when the plan did not win (a press was lost).
//
// Then plays the plan again while busy threads keep every core occupied, and prints how many
// of its presses the player did not follow (goal 0).
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "app/application.h"
#include "app/device_sound_output.h"
#include "benchmarks/loop_stretches.h"
#include "game/level.h"
#include "sdl/sdl_session.h"
#include "solver/plan.h"
#include "solver/replay.h"
#include "window/image_view.h"
#include "window/key_input.h"
#include "window/main_window.h"
#include "window/polling_timer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;
constexpr double kGoalP999Ms = 10.0;
constexpr double kGoalWorstMs = 15.0;
constexpr int kPressIntervalMs = 33;
// Busy threads for each core during the loaded game.
constexpr unsigned kBusyThreadsPerCore = 2;

using quarvent::bench::LoopStretches;

bool ModalOpen() { return LoopStretches::ModalOpen(); }

struct Run {
  std::vector<double> stretches;  // milliseconds between waking and waiting again
  bool won = false;
  std::size_t notFollowed = 0;  // keys of the plan whose move the player never made
};

// Where the player stands after each key of the plan, by the rules alone.
std::vector<quarvent::solver::Point> PlanCells(const quarvent::TMap& level,
                                               const std::vector<quarvent::solver::Key>& keys) {
  quarvent::Game game;
  game.NewGame(level);
  std::vector<quarvent::solver::Point> cells;
  for (const quarvent::solver::Key& key : keys) {
    quarvent::solver::Press(game, key);
    cells.push_back({game.State().PlayerX, game.State().PlayerY});
  }
  return cells;
}

Run PlayThePlan(const quarvent::TMap& level, const std::vector<quarvent::solver::Key>& keys) {
  Run run;
  const std::vector<quarvent::solver::Point> cells = PlanCells(level, keys);
  quarvent::bench::LoopStretches stretches;

  // Answers each message as a player would, a little after it opens.
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr && box->isVisible()) box->button(QMessageBox::Ok)->click();
  });
  answerer.start(50);

  quarvent::DeviceSoundOutput sounds;
  quarvent::Building building;
  building.level = level;
  quarvent::TForm1 form(sounds, building);
  form.show();
  const quarvent::Session& session = form.GameSession();
  stretches.Measure(true);

  // The player follows the plan as long as each tick leaves them on a cell of
  // the plan at or after the last one reached, and before the keys not yet sent.
  std::size_t sent = 0;
  std::size_t followed = 0;
  QObject::connect(
      form.findChild<quarvent::PollingTimer*>("Timer2"), &quarvent::PollingTimer::timeout, [&] {
        const quarvent::solver::Point at{session.State().PlayerX, session.State().PlayerY};
        for (std::size_t i = followed; i < sent; ++i) {
          if (cells[i].x == at.x && cells[i].y == at.y) followed = i + 1;
        }
      });

  // Each key falls due 33 ms after the one before (the time a message is open
  // does not count); all keys due are handed over at once, stamped with when
  // they fell due. A reset click waits until the presses before it have moved.
  const Clock::time_point start = Clock::now();
  Clock::time_point due = start;
  QTimer presser;
  presser.setTimerType(Qt::PreciseTimer);
  QObject::connect(&presser, &QTimer::timeout, [&] {
    const Clock::time_point now = Clock::now();
    if (ModalOpen()) {
      due = std::max(due, now);
      return;
    }
    while (sent < keys.size() && due <= now) {
      const quarvent::solver::Key key = keys[sent];
      if (key.IsReset()) {
        if (session.WaitingPresses() > 0) return;
        emit form.findChild<quarvent::ImageView*>("Image321")->clicked();
        followed = std::max(followed, sent + 1);
      } else {
        const auto stamp = std::chrono::duration_cast<Ms>(due - start).count() + 1;
        QKeyEvent press(QEvent::KeyPress, quarvent::QtKeyOf(key.ArrowKey()), Qt::NoModifier);
        press.setTimestamp(static_cast<quint64>(stamp));
        QApplication::sendEvent(&form, &press);
        QKeyEvent release(QEvent::KeyRelease, quarvent::QtKeyOf(key.ArrowKey()), Qt::NoModifier);
        release.setTimestamp(static_cast<quint64>(stamp));
        QApplication::sendEvent(&form, &release);
      }
      ++sent;
      due += Ms(kPressIntervalMs);
    }
    if (sent == keys.size()) {
      presser.stop();
      // The last move and its sounds settle before the end.
      QTimer::singleShot(1000, [] { QApplication::exit(0); });
    }
  });
  presser.start(kPressIntervalMs);
  QApplication::exec();
  stretches.Measure(false);

  const quarvent::GameState& s = session.State();
  run.won = s.EscapePhase && !s.InputEnabled;  // as the rules leave a won game
  run.notFollowed = keys.size() - followed;
  run.stretches = stretches.Sorted();
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt's own event dispatcher: on GLib's, the signals that say the thread woke and is about to
  // wait do not bracket its work (the stretches measured there come out some ten times too
  // short). The work on the thread is the same on either.
  qputenv("QT_NO_GLIB", "1");
  QApplication app(argc, argv);
  quarvent::SetUpApplication(app);
  QDir::setCurrent(QStringLiteral(QUARVENT_SOURCE_DIR "/data"));

  const quarvent::TMap level = quarvent::BuildLevel();
  const quarvent::solver::Solution solution = quarvent::solver::Solve(level, {16, 46});
  if (!solution.plan) {
    std::fputs("The built-in building has no plan.\n", stderr);
    return 1;
  }
  const std::vector<quarvent::solver::Key>& keys = solution.plan->keys;

  const quarvent::SdlSession sdl;
  const Run quiet = PlayThePlan(level, keys);
  if (quiet.stretches.empty()) return 1;
  const std::vector<double>& stretches = quiet.stretches;
  const double p999 = stretches[std::min(stretches.size() - 1, stretches.size() * 999 / 1000)];
  const double worst = stretches.back();
  const bool ok = quiet.won && p999 <= kGoalP999Ms && worst <= kGoalWorstMs;
  std::printf(
      "Window thread away from its event loop during a scripted game (%zu presses %d ms apart, "
      "%zu stretches): %.2f ms at the 99.9th percentile, %.2f ms at worst (goal %.0f / %.0f ms); "
      "the plan %s: %s\n",
      keys.size(), kPressIntervalMs, stretches.size(), p999, worst, kGoalP999Ms, kGoalWorstMs,
      quiet.won ? "won" : "did NOT win", ok ? "ok" : "TOO SLOW");

  // The same game with every core kept busy.
  std::atomic<bool> busy{true};
  std::vector<std::thread> spinners;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < cores * kBusyThreadsPerCore; ++i) {
    spinners.emplace_back([&busy] {
      while (busy.load(std::memory_order_relaxed)) {
      }
    });
  }
  const Run loaded = PlayThePlan(level, keys);
  busy = false;
  for (std::thread& spinner : spinners) spinner.join();
  const bool kept = loaded.notFollowed == 0;
  std::printf(
      "The same game with %u busy threads on %u cores: %zu of %zu presses lost (goal 0), the "
      "plan %s: %s\n",
      cores * kBusyThreadsPerCore, cores, loaded.notFollowed, keys.size(),
      loaded.won ? "won" : "did NOT win", kept ? "ok" : "PRESSES LOST");
  return ok && kept ? 0 : 1;
}
