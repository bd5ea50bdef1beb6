// What the rules ask of the window: sounds, modal messages, pictures, timers and the end.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "game/hint_finder.h"
#include "game/outcome.h"

namespace quarvent {

// How a sound call waits: Async returns at once and plays in the background,
// replacing any sound still playing; Sync returns once the sound has ended.
enum class SoundWait { Async, Sync };

// The window parts that the rules show. None of them is ever hidden again.
enum class Shown {
  ResetButton,     // Image321, from the first trap on
  Key,             // Image322, in the escape phase
  CountdownPanel,  // Panel2, in the escape phase
  WinBanner,       // Image323, after a win
};

// The window timers that the rules switch.
enum class GameTimer {
  KeyPolling,  // Timer2, 10 ms
  Countdown,   // Timer3: calls the rules when the countdown's next second falls due
};

// The rules never touch the window directly; everything they make the player
// see or hear goes through this interface. Texts are UTF-8.
class Presentation {
 public:
  virtual ~Presentation() = default;

  // Plays a wave file named relative to the working directory.
  virtual void PlaySound(std::string_view fileName, SoundWait wait) = 0;
  virtual void StopSound(SoundWait wait) = 0;
  // A modal message with one OK button; returns once it is dismissed.
  virtual void ShowMessage(std::string_view text) = 0;
  virtual void Show(Shown part) = 0;
  virtual void SetTimerEnabled(GameTimer timer, bool enabled) = 0;
  // The two countdown digit pictures show `seconds`.
  virtual void ShowCountdown(int seconds) = 0;
  // The game is over: the window closes and the program ends.
  virtual void EndProgram() = 0;

  // A held timer stands still while the game is paused; released, it calls the
  // rules when the rest of the second they were in has passed (the rules keep
  // that rest). Only the countdown is ever held; the default ignores it.
  virtual void HoldTimer(GameTimer timer, bool held) {
    static_cast<void>(timer);
    static_cast<void>(held);
  }
  // While the game is paused the board is covered by a plain "Pause".
  virtual void ShowPaused(bool paused) { static_cast<void>(paused); }
  // The mute key: the sound goes off, or comes back on.
  virtual void SwitchSound() {}
  // The hint key: marks these cells over the board for a short while. The
  // mark is drawn over the board; the board itself stays as it is.
  virtual void ShowHint(std::span<const MarkedCell> cells) { static_cast<void>(cells); }

  // A modal question with Yes and No, No chosen at first; returns whether
  // the answer was Yes. The default answers No.
  virtual bool AskYesNo(std::string_view question) {
    static_cast<void>(question);
    return false;
  }
  // The game has ended (its state says how, when and with what help): the
  // window keeps its record.
  virtual void GameEnded(Outcome outcome) { static_cast<void>(outcome); }
  // Once the rules have returned, the window starts a game of a new generated
  // building (`fresh`) or of the same building again, with the opening message.
  virtual void StartBuilding(bool fresh) { static_cast<void>(fresh); }
  // The records key: the window shows this building's and all records.
  virtual void ShowRecords() {}

  // The window's clock: milliseconds since it started, never going back. The
  // rules keep the game's time from it (the countdown's seconds and the rest of
  // a second across a pause); tests feed it. Without a clock time stands still.
  virtual std::int64_t ElapsedMs() const { return 0; }
};

}  // namespace quarvent
