// Remembers arrow-key presses until the key-polling tick takes them.
#pragma once

#include <QObject>
#include <array>

#include "game/key_polling.h"

namespace quarvent {

// The arrow key of an arrow, as Qt names it.
Qt::Key QtKeyOf(Arrow arrow);

// Watches key presses anywhere in the application, also while a modal
// message is open, and latches each arrow key as "pressed since the last
// poll". An auto-repeated press counts as a new press, so holding a key walks.
class KeyLatch : public QObject {
  Q_OBJECT

 public:
  explicit KeyLatch(QObject* parent = nullptr);
  ~KeyLatch() override;

  // True when the key was pressed since the last call for it; clears the latch.
  bool TakePress(Arrow arrow);
  bool AnyPressed() const;
  // Latches a press from elsewhere (the gamepad) as if the key had been pressed.
  void Press(Arrow arrow);

 signals:
  void pressed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<bool, 4> pressed_{};
};

}  // namespace quarvent
