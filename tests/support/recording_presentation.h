// A presentation that writes down every action the rules ask for, in order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/presentation.h"

namespace quarvent::testing {

// Actions read as short lines: "play close.wav async", "stop sync",
// "message Sie sind gefangen !!!", "show ResetButton", "timer KeyPolling off",
// "countdown 59", "end", "hold Countdown on", "paused", "going on", "sound switched",
// "ask <question>", "ended won", "start next", "start again", "records", "hint 12 cells".
// Its clock is fed: it stands still until the test moves `now`.
class RecordingPresentation : public Presentation {
 public:
  std::vector<std::string> actions;
  std::int64_t now = 0;
  // Runs while a message is "open", as the window's message loop would run
  // timers and clicks behind a modal message.
  std::function<void(std::string_view)> whileMessageOpen;
  // The answer to every question.
  bool answerYes = false;

  void PlaySound(std::string_view fileName, SoundWait wait) override {
    actions.push_back("play " + std::string(fileName) + Wait(wait));
  }
  void StopSound(SoundWait wait) override { actions.push_back("stop" + Wait(wait)); }
  void ShowMessage(std::string_view text) override {
    actions.push_back("message " + std::string(text));
    if (whileMessageOpen) whileMessageOpen(text);
  }
  void Show(Shown part) override { actions.push_back("show " + Name(part)); }
  void SetTimerEnabled(GameTimer timer, bool enabled) override {
    actions.push_back(std::string("timer ") +
                      (timer == GameTimer::KeyPolling ? "KeyPolling" : "Countdown") +
                      (enabled ? " on" : " off"));
  }

  void ShowCountdown(int seconds) override {
    actions.push_back("countdown " + std::to_string(seconds));
  }
  void EndProgram() override { actions.push_back("end"); }
  void HoldTimer(GameTimer timer, bool held) override {
    actions.push_back(std::string("hold ") +
                      (timer == GameTimer::KeyPolling ? "KeyPolling" : "Countdown") +
                      (held ? " on" : " off"));
  }
  void ShowPaused(bool paused) override { actions.push_back(paused ? "paused" : "going on"); }
  void SwitchSound() override { actions.push_back("sound switched"); }
  void ShowHint(std::span<const MarkedCell> cells) override {
    actions.push_back("hint " + std::to_string(cells.size()) + " cells");
  }
  std::int64_t ElapsedMs() const override { return now; }
  bool AskYesNo(std::string_view question) override {
    actions.push_back("ask " + std::string(question));
    return answerYes;
  }
  void GameEnded(Outcome outcome) override {
    static constexpr const char* kNames[] = {"won", "lost", "gave up", "quit"};
    actions.push_back(std::string("ended ") + kNames[static_cast<int>(outcome)]);
  }
  void StartBuilding(bool fresh) override {
    actions.push_back(fresh ? "start next" : "start again");
  }
  void ShowRecords() override { actions.push_back("records"); }

  std::vector<std::string> Take() { return std::exchange(actions, {}); }

 private:
  static std::string Wait(SoundWait wait) { return wait == SoundWait::Async ? " async" : " sync"; }
  static std::string Name(Shown part) {
    switch (part) {
      case Shown::ResetButton:
        return "ResetButton";
      case Shown::Key:
        return "Key";
      case Shown::CountdownPanel:
        return "CountdownPanel";
      case Shown::WinBanner:
        return "WinBanner";
    }
    return "?";
  }
};

}  // namespace quarvent::testing
