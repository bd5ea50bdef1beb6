// The arrow keys, taken from every key press in the application and handed to the game.
#pragma once

#include <QObject>
#include <functional>

#include "game/arrow.h"

namespace quarvent {

// The arrow key of an arrow, as Qt names it.
Qt::Key QtKeyOf(Arrow arrow);

// Watches key presses anywhere in the application, also while a modal
// message is open, and hands each arrow press on at once. An auto-repeated
// press counts as a new press, so holding a key walks.
class ArrowKeys : public QObject {
  Q_OBJECT

 public:
  explicit ArrowKeys(std::function<void(Arrow)> pressed, QObject* parent = nullptr);
  ~ArrowKeys() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(Arrow)> pressed_;
};

}  // namespace quarvent
