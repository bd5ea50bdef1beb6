// The keyboard: every key press in the application, looked up in the key table.
#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <vector>

#include "session/key_table.h"

class QKeyEvent;
class QWidget;

namespace quarvent {

// The Qt key of an arrow.
Qt::Key QtKeyOf(Arrow arrow);

// Watches key presses anywhere in the application and hands each key of the
// table on once, with the event's timestamp (0 when it has none). A key counts
// while `window` has the focus; while one of its messages is open, only the
// keys the table takes over a message count and the message has the rest.
// Arrows count anywhere, auto-repeat too, and are kept from the window's
// controls so that none of them moves focus with them.
class KeyInput : public QObject {
  Q_OBJECT

 public:
  using Pressed = std::function<void(const KeyAction& action, std::uint64_t stampMs)>;
  KeyInput(QWidget& window, Pressed pressed);
  ~KeyInput() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Key {
    QKeyCombination keys;
    const KeyBinding* binding;
  };
  const KeyBinding* Find(const QKeyEvent& event) const;
  bool TakeArrow(QObject* watched, const QKeyEvent& event, const KeyBinding& binding);

  QWidget& window_;
  Pressed pressed_;
  std::vector<Key> keys_;
  // The arrow key event last seen, while it may still be on its way to further
  // receivers, and where it was seen.
  const QEvent* lastEvent_ = nullptr;
  QPointer<QObject> lastReceiver_;
};

}  // namespace quarvent
