// Runs a session headless: a view that writes down what it is told, a clock the test turns,
// and a player who answers every message and hears every held sound.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/level.h"
#include "session/session.h"

namespace quarvent::testing {

// Moments read as short lines: "play close.wav", "stop", "show ResetButton",
// "countdown 59", "win time <text>", "sound switched", "building starts",
// "not saved <error>".
class RecordingView : public SessionView {
 public:
  std::vector<std::string> actions;

  void PlaySound(std::string_view fileName) override {
    actions.push_back("play " + std::string(fileName));
  }
  void StopSound() override { actions.push_back("stop"); }
  void Show(Shown part) override {
    static constexpr const char* kNames[] = {"ResetButton", "Key", "CountdownPanel", "WinBanner"};
    actions.push_back(std::string("show ") + kNames[static_cast<int>(part)]);
  }
  void ShowCountdown(int seconds) override {
    actions.push_back("countdown " + std::to_string(seconds));
  }
  void ShowWinTime(const Message& line, const char*) override {
    actions.push_back("win time " + Render(line));
  }
  void SwitchSound() override { actions.push_back("sound switched"); }
  void BuildingStarts() override { actions.push_back("building starts"); }
  void RecordNotSaved(std::string_view, std::string_view error) override {
    actions.push_back("not saved " + std::string(error));
  }

  std::vector<std::string> Take() { return std::exchange(actions, {}); }
};

// The built-in building, as the program plays it without options.
using quarvent::BuiltInBuilding;

// A session of its own view and clock. Pending states stay pending until the
// test settles them: Settle() writes each into the view's lines, as "message
// <text>", "question <text>", "input <prompt>" or "held <file>", and answers it (a question with
// `answerYes`) or reports the sound heard, until nothing is pending.
struct SessionHarness {
  RecordingView view;
  Session session{view};
  std::int64_t now = 0;
  bool answerYes = false;
  // What the player types into an input; nothing: they cancel it.
  std::optional<std::string> typed;
  // Runs with each pending state before it is answered, as the window's timers
  // and clicks run under an open message.
  std::function<void(const Pending&)> whileOpen;

  GameState& S() { return session.Rules().State(); }

  // Starts the run and reads the opening message: the game is on.
  void Start(Building building = BuiltInBuilding()) {
    session.Start(std::move(building), now);
    Settle();
  }

  // The text of a pending message or question, its lines joined by newlines.
  static std::string Text(const Pending& pending) {
    std::string text;
    for (const Message& line : pending.lines) {
      if (!text.empty()) text += '\n';
      text += Render(line);
    }
    return text;
  }

  void Settle() {
    for (int answered = 0; session.Waiting().kind != Pending::Kind::None; ++answered) {
      if (answered > 1000) throw std::logic_error("the session keeps asking");
      const Pending pending = session.Waiting();
      switch (pending.kind) {
        case Pending::Kind::Message:
          view.actions.push_back("message " + Text(pending));
          break;
        case Pending::Kind::Question:
          view.actions.push_back("question " + Text(pending));
          break;
        case Pending::Kind::Input:
          view.actions.push_back("input " + Text(pending));
          break;
        case Pending::Kind::Sound:
          view.actions.push_back("held " + std::string(pending.sound));
          break;
        case Pending::Kind::None:
          break;
      }
      if (whileOpen) whileOpen(pending);
      if (pending.kind == Pending::Kind::Sound) {
        session.SoundEnded(now);
      } else if (pending.kind == Pending::Kind::Input && typed) {
        session.AnswerText(*typed, now);
      } else {
        session.Answer(answerYes, now);
      }
    }
  }

  // One arrow press made now, taken at the next key-polling tick; then
  // whatever it brought up is answered.
  void Press(Arrow arrow) {
    session.PressArrow(arrow, now, now);
    session.KeyPollingTick(now);
    Settle();
  }
  void Key(GameKey key) {
    session.PressKey(key, now);
    Settle();
  }
  // Turns the clock on by `ms` and fires the countdown's timer, as it would.
  void PassMs(std::int64_t ms) {
    now += ms;
    session.CountdownTimerFired(now);
  }
};

}  // namespace quarvent::testing
