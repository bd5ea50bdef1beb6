// How long the window thread stays away from its event loop when S shows the records of a
// million games.
//
// The real window, wired as the program wires it: the records file named, read and summed on
// the records thread, the answer handed back through the event loop. The file holds 1,000,000
// games (some 60 MB, of which the last 16 MiB are read). S is pressed again and again during a
// game, each time once the message before has been answered. Stretches are counted as in
// bench_stall, but with the one that opens the message; prints the longest, how long the message
// took to open, and fails when the longest stretch is over 10 ms, the window's stall goal, or
// when a press of S opened no message.
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/device_sound_output.h"
#include "app/records_thread.h"
#include "benchmarks/loop_stretches.h"
#include "game/level.h"
#include "records/game_record.h"
#include "records/record_line.h"
#include "records/records_file.h"
#include "sdl/sdl_session.h"
#include "window/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kGoalMs = 10.0;
constexpr int kGames = 1000000;
constexpr int kPresses = 10;

// A million games of the built-in building and of generated ones, as a player's file grows.
void WriteRecords(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  std::string chunk;
  for (int i = 0; i < kGames; ++i) {
    const std::string random = "random:" + std::to_string(4839201170ULL + std::uint64_t(i % 500));
    const auto outcome = static_cast<quarvent::Outcome>(i % 4);
    quarvent::records::Record r{"2024-05-01T12:34:56+0200",
                                i % 2 == 0 ? std::string_view("builtin") : random,
                                outcome,
                                600 + i % 900,
                                std::nullopt,
                                i % 3,
                                i % 7};
    if (outcome == quarvent::Outcome::Won) r.secondsLeft = i % 60;
    chunk += quarvent::records::FormatRecord(r);
    if (chunk.size() > (1 << 20)) {
      out << chunk;
      chunk.clear();
    }
  }
  out << chunk;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt's own event dispatcher: on GLib's, the signals that say the thread woke and is about to
  // wait do not bracket its work (every stretch measured there comes out near 0 ms). The work
  // on the thread is the same on either.
  qputenv("QT_NO_GLIB", "1");
  QApplication app(argc, argv);
  quarvent::SetUpApplication(app);
  QDir::setCurrent(QStringLiteral(QUARVENT_SOURCE_DIR "/data"));
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("quarvent-records-on-s-" + std::to_string(::getpid()));
  const std::filesystem::path records = folder / "records.txt";
  WriteRecords(records);
  const auto size = std::filesystem::file_size(records);

  const quarvent::SdlSession sdl;
  quarvent::DeviceSoundOutput sounds;
  quarvent::TForm1 form(sounds, quarvent::Building{quarvent::BuildLevel(), {}, "builtin", false});
  quarvent::Session& session = form.GameSession();
  session.KeepRecords(records.string());
  quarvent::RecordsThread recordsThread([&form](quarvent::RecordsAnswer answer) {
    QMetaObject::invokeMethod(
        &form, [&form, answer = std::move(answer)] { form.RecordsRead(answer); },
        Qt::QueuedConnection);
  });
  session.UseRecordsReader(&recordsThread);
  // The stretch that opens S's message counts too: it is the one that would hold the read and
  // the sums if they were made on the window's thread.
  quarvent::bench::LoopStretches stretches(true);

  // Answers each message a little after it opens; the first is the opening message.
  int answered = 0;
  int pressed = 0;
  Clock::time_point pressedAt;
  std::vector<double> untilShown;  // ms from S to its message
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (answered > 0) {
      untilShown.push_back(
          std::chrono::duration<double, std::milli>(Clock::now() - pressedAt).count());
    }
    ++answered;
    box->button(QMessageBox::Ok)->click();
  });
  answerer.start(50);

  // S once the message before has been answered, and a little time has passed in the game.
  QTimer presser;
  QObject::connect(&presser, &QTimer::timeout, [&] {
    if (quarvent::bench::LoopStretches::ModalOpen() || answered != pressed + 1) return;
    if (pressed == kPresses) {
      presser.stop();
      QApplication::exit(0);
      return;
    }
    stretches.Measure(true);
    pressedAt = Clock::now();
    ++pressed;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
    QApplication::sendEvent(&form, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
    QApplication::sendEvent(&form, &release);
  });
  presser.start(200);
  // A hang is a failure, not a stuck benchmark.
  QTimer::singleShot(120000, [] { QApplication::exit(1); });

  form.show();
  const int status = QApplication::exec();
  stretches.Measure(false);
  session.UseRecordsReader(nullptr);
  std::filesystem::remove_all(folder);

  const std::vector<double> sorted = stretches.Sorted();
  const double longest = sorted.empty() ? 0.0 : sorted.back();
  std::sort(untilShown.begin(), untilShown.end());
  const double slowestShown = untilShown.empty() ? 0.0 : untilShown.back();
  const bool allShown = status == 0 && static_cast<int>(untilShown.size()) == kPresses;
  const bool ok = allShown && longest <= kGoalMs;
  std::printf(
      "Window thread away from its event loop while S shows the records of %d games (%.0f MiB, "
      "the last %zu MiB read), %d presses, %zu stretches: %.2f ms at worst (goal %.0f ms); "
      "the message opened after %.0f ms at most%s: %s\n",
      kGames, static_cast<double>(size) / (1 << 20), quarvent::records::kMaxReadBytes >> 20,
      kPresses, sorted.size(), longest, kGoalMs, slowestShown,
      allShown ? "" : " (a press of S opened NO message)", ok ? "ok" : "TOO SLOW");
  return ok ? 0 : 1;
}
