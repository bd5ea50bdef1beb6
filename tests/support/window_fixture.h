// Drives a real TForm1 headless: records its sounds, answers its messages, turns its clock.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/hint_finder.h"
#include "session/building.h"
#include "tests/support/place_player.h"
#include "window/board_colors.h"
#include "window/board_view.h"
#include "window/main_window.h"
#include "window/sound_output.h"

namespace quarvent::testing {

// Sounds and messages go into one log, so their order can be checked.
struct EventLog {
  std::vector<std::string> lines;
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// A hint finder that always marks the same cells: the window's part is only to draw the mark.
class FixedMarkHints : public HintFinder {
 public:
  explicit FixedMarkHints(std::vector<MarkedCell> mark) : mark_(std::move(mark)) {}
  Hint Find(const GameState&) const override {
    return {.step = Hint::Step::Walk, .keys = {}, .mark = mark_};
  }

 private:
  std::vector<MarkedCell> mark_;
};

// Whether a drawn board shows floor and nothing else: no player, no walls, no doors.
inline bool OnlyFloorShown(const QImage& board) {
  if (board.isNull()) return false;
  for (int y = 0; y < board.height(); ++y) {
    for (int x = 0; x < board.width(); ++x) {
      if (board.pixel(x, y) != kBoardColors.floor) return false;
    }
  }
  return true;
}

// Sounds as lines of the log: "play X", "held X" for a sound the game must hear
// to its end, and "stop". A held sound counts as heard at once, unless the test
// sets `hearHeldSounds` to false: then it plays on until the test sets it back.
class RecordingSoundOutput : public SoundOutput {
 public:
  explicit RecordingSoundOutput(EventLog& log) : log_(log) {}
  void Play(std::string_view fileName) override {
    log_.lines.push_back("play " + std::string(fileName));
  }
  Ticket Start(std::string_view fileName) override {
    log_.lines.push_back("held " + std::string(fileName));
    return ++started_;
  }
  bool Heard(Ticket) const override { return hearHeldSounds; }
  void Stop() override { log_.lines.push_back("stop"); }

  bool hearHeldSounds = true;

 private:
  EventLog& log_;
  Ticket started_ = 0;
};

// Answers every modal message with OK, as a player would, logging its text:
// shortly after it opens while the event loop runs, or at once with
// AnswerOpen(). `whileOpen` runs first, with the message still open. A
// question (Yes and No) is logged as "question ..." and answered `answerYes`.
class MessageAnswerer : public QObject {
 public:
  explicit MessageAnswerer(EventLog& log) : log_(log) {
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, &MessageAnswerer::AnswerOpen);
    timer_.start();
  }
  std::function<void(QMessageBox&)> whileOpen;
  bool answerYes = false;

  // Answers the message that is open and each one that opens in its place,
  // without running the event loop. Not again from inside `whileOpen`.
  void AnswerOpen() {
    if (answering_) return;
    answering_ = true;
    const auto done = qScopeGuard([this] { answering_ = false; });
    for (int answered = 0; answered < 1000; ++answered) {
      const QPointer<QMessageBox> box =
          qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      log_.lines.push_back((ok ? "message " : "question ") + box->text().toStdString());
      if (whileOpen) whileOpen(*box);
      if (!box || !box->isVisible()) continue;  // closed while it was open
      if (ok) {
        ok->click();
      } else {
        box->button(answerYes ? QMessageBox::Yes : QMessageBox::No)->click();
      }
    }
    ADD_FAILURE() << "the messages keep opening";
  }

 private:
  EventLog& log_;
  QTimer timer_;
  bool answering_ = false;
};

// A window whose clock the test turns: the countdown's seconds pass only when
// the test says so, whatever the machine is doing meanwhile. Messages are
// answered as soon as they open; the key-polling and countdown ticks come when
// the test calls them (the window's own timers may add ticks of their own
// while the event loop runs).
class WindowTest : public ::testing::Test {
 protected:
  // The test's clock starts well after any moment the window's own clock can
  // have reached while the window was being made.
  static constexpr std::int64_t kStartMs = 100'000;

  void SetUp() override { NewWindow(); }
  void TearDown() override { form.reset(); }

  // A new window in place of the old one, playing `building` (the built-in one
  // unless said), its sounds going to `output` (the recorder unless said), on
  // the test's clock unless `useTestClock` is off. Returns once its opening
  // message has been read and the window shows.
  void NewWindow(std::optional<Building> building = std::nullopt, SoundOutput* output = nullptr) {
    form.reset();
    SoundOutput& out = output != nullptr ? *output : sounds;
    form = building ? std::make_unique<TForm1>(out, std::move(*building))
                    : std::make_unique<TForm1>(out);
    if (useTestClock) form->UseClock([this] { return now; });
    form->ShowWhenReady();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(form->isVisible());
    ASSERT_TRUE(S().InputEnabled);
  }

  // Answers every message the window opens and lets every held sound end,
  // until the game waits for nothing; false if it still waits after `timeoutMs`.
  bool Settle(int timeoutMs = 5000) {
    return QTest::qWaitFor(
        [&] {
          answerer.AnswerOpen();
          return form->GameSession().Waiting().kind == Pending::Kind::None;
        },
        timeoutMs);
  }

  // One of the window's controls or timers, found by its object name.
  template <typename T = QWidget>
  T* Child(const char* name) const {
    T* child = form->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) throw std::logic_error(std::string("the window has no ") + name);
    return child;
  }

  GameState& S() { return form->GameSession().Rules().State(); }
  // The colour the board's picture shows in the middle of cell (x, y).
  QRgb CellShown(int x, int y) const {
    const QImage& board = Child<BoardView>("PaintBox1")->Buffer();
    const int side = board.width() / BoardWidth;
    return board.pixel(side * x + side / 2, side * y + side / 2);
  }
  void PlaceAt(int x, int y) { PlacePlayer(S(), x, y); }

  // A key pressed on the window.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form.get(), key, modifiers);
  }
  // An arrow pressed and taken at the next key-polling tick; the messages it
  // brings up are answered.
  void Step(Qt::Key arrow) {
    Press(arrow);
    form->KeyPollingTick();
    answerer.AnswerOpen();
  }
  // Springs the trap, closes every door but the middle one of the bottom wall
  // with the door button and walks up through that one: the escape message has
  // been read, the countdown runs from 60 and the player stands at (23, 31).
  void EnterEscapePhase() {
    PlaceAt(16, 36);
    Step(Qt::Key_Up);
    Child<QToolButton>("SpeedButton1")->click();
    // A position set up as a player reaches it by walking every door, not a
    // board the player edited.
    S().Edited = false;
    PlaceAt(23, 33);
    Step(Qt::Key_Up);
    ASSERT_TRUE(S().EscapePhase);
    ASSERT_EQ(S().PlayerY, 31);
    ASSERT_EQ(form->GameSession().Waiting().kind, Pending::Kind::None);
  }
  // Turns the clock on by `ms`, then fires Timer3 as its timer would; the
  // countdown counts a second only when one has fallen due.
  void PassMs(std::int64_t ms) {
    now += ms;
    form->CountdownTick();
  }

  std::int64_t now = kStartMs;
  bool useTestClock = true;
  EventLog log;
  RecordingSoundOutput sounds{log};
  MessageAnswerer answerer{log};
  std::unique_ptr<TForm1> form;
};

}  // namespace quarvent::testing
