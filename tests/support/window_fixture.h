// Drives a real TForm1 headless: records its sounds and answers its messages.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/hint_finder.h"
#include "game/presentation.h"
#include "tests/support/place_player.h"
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

class RecordingSoundOutput : public SoundOutput {
 public:
  explicit RecordingSoundOutput(EventLog& log) : log_(log) {}
  void Play(std::string_view fileName, SoundWait wait) override {
    log_.lines.push_back("play " + std::string(fileName) +
                         (wait == SoundWait::Sync ? " sync" : " async"));
  }
  void Stop(SoundWait wait) override {
    log_.lines.push_back(wait == SoundWait::Sync ? "stop sync" : "stop async");
  }

 private:
  EventLog& log_;
};

// Answers every modal message with OK shortly after it opens, as a player
// would, logging its text; `whileOpen` runs first, with the message still open.
// A question (Yes and No) is logged as "question ..." and answered `answerYes`.
class MessageAnswerer : public QObject {
 public:
  explicit MessageAnswerer(EventLog& log) : log_(log) {
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, &MessageAnswerer::AnswerOpenMessage);
    timer_.start();
  }
  std::function<void(QMessageBox&)> whileOpen;
  bool answerYes = false;

 private:
  void AnswerOpenMessage() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    log_.lines.push_back((ok ? "message " : "question ") + box->text().toStdString());
    if (whileOpen) whileOpen(*box);
    if (ok) {
      ok->click();
    } else {
      box->button(answerYes ? QMessageBox::Yes : QMessageBox::No)->click();
    }
  }

  EventLog& log_;
  QTimer timer_;
};

// A window whose clock the test turns: the countdown's seconds pass only when
// the test says so, whatever the machine is doing meanwhile.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>(sounds);
    form->UseClock([this] { return now; });
    form->show();
  }
  void TearDown() override { form.reset(); }

  GameState& S() { return form->GameRules().State(); }
  void PlaceAt(int x, int y) { PlacePlayer(S(), x, y); }
  // Turns the clock on by `ms`, then fires Timer3 as its timer would; the rules
  // count a second only when one has fallen due.
  void PassMs(std::int64_t ms) {
    now += ms;
    form->Timer3Timer();
  }

  std::int64_t now = 0;
  EventLog log;
  RecordingSoundOutput sounds{log};
  MessageAnswerer answerer{log};
  std::unique_ptr<TForm1> form;
};

}  // namespace quarvent::testing
