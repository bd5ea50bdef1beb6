// The arrow keys, taken from every key press in the application and handed to the game.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "game/arrow.h"

namespace quarvent {

// The arrow key of an arrow, as Qt names it.
Qt::Key QtKeyOf(Arrow arrow);

// Watches key presses anywhere in the application, also while a modal
// message is open, and hands each arrow press on at once, once, with the
// event's timestamp (0 when it has none). An auto-repeated press counts as a
// new press, so holding a key walks.
class ArrowKeys : public QObject {
  Q_OBJECT

 public:
  explicit ArrowKeys(std::function<void(Arrow, std::uint64_t)> pressed, QObject* parent = nullptr);
  ~ArrowKeys() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(Arrow, std::uint64_t)> pressed_;
  // The key event last seen, while it may still be on its way to further
  // receivers, and where it was seen.
  const QEvent* lastEvent_ = nullptr;
  QPointer<QObject> lastReceiver_;
};

}  // namespace quarvent
