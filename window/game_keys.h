// The game's letter and function keys: R, P, M, F1, N, S, H, and M and the close keys over a
// message.
#pragma once

#include <QObject>

#include "game/game_key.h"

class QWidget;

namespace quarvent {

// Watches key presses anywhere in the application: R, P, M, F1, N (also
// Ctrl+N), S and H become the game's keys, each taken once per press (auto-repeat
// is ignored). A game key counts only while `window` is the active window and
// no message is open; it is kept from the window's controls. While a message
// over the window is open, M still switches the sound, and Ctrl+Q and Ctrl+W,
// which the window's own shortcuts handle while it is active, are reported.
class GameKeys : public QObject {
  Q_OBJECT

 public:
  explicit GameKeys(QWidget& window);
  ~GameKeys() override;

 signals:
  void pressed(GameKey key);
  void closeRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
};

}  // namespace quarvent
