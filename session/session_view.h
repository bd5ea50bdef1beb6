// What the session asks of whatever shows the game: sounds, the parts it shows, the digits.
#pragma once

#include <string_view>

#include "game/difficulty.h"
#include "game/message.h"

namespace quarvent {

// The parts of the window that the game shows in the course of a game. They
// stay shown until the next building starts.
enum class Shown {
  ResetButton,     // from the first trap on
  Key,             // in the escape phase
  CountdownPanel,  // in the escape phase, once its message has been read
  WinBanner,       // after a win
};

// The session tells its view these moments in the order they happen; each call
// returns at once. Everything else (the board, the pending message, the pause,
// the hint's mark, the title) the view reads back from the session after each
// call it makes into it.
class SessionView {
 public:
  virtual ~SessionView() = default;
  // Starts a wave file (named relative to the working directory) in place of
  // any sound still playing.
  virtual void PlaySound(std::string_view fileName) = 0;
  virtual void StopSound() = 0;
  virtual void Show(Shown part) = 0;
  // The countdown's two digit pictures show `seconds`.
  virtual void ShowCountdown(int seconds) = 0;
  // A game was won: the line under the win banner (its time, and whether it is
  // the building's best), its marked texts translated in `context`.
  virtual void ShowWinTime(const Message& line, const char* context) {
    static_cast<void>(line);
    static_cast<void>(context);
  }
  // The mute key: the sound goes off, or comes back on.
  virtual void SwitchSound() {}
  // A new building begins: every shown part hides again and the countdown
  // shows its first digits.
  virtual void BuildingStarts() {}
  // The player chose the difficulty of the next buildings: it is remembered.
  virtual void DifficultyChosen(Difficulty difficulty) { static_cast<void>(difficulty); }
  // A game's record could not be written to `path`.
  virtual void RecordNotSaved(std::string_view path, std::string_view error) {
    static_cast<void>(path);
    static_cast<void>(error);
  }
};

}  // namespace quarvent
