// The game's letter and function keys: R, P, M, F1, H, and the close keys over an open message.
#pragma once

#include <QObject>

#include "game/game_key.h"

class QWidget;

namespace quarvent {

// Watches key presses anywhere in the application: R, P, M, F1 and H become the
// game's keys, each taken once per press (auto-repeat is ignored). A game key counts only
// while `window` is the active window and no message is open; it is kept from
// the window's controls. Ctrl+Q and Ctrl+W, which the window's own shortcuts
// handle while it is active, are reported while a message over it is open.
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
