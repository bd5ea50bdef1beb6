// Latches arrow-key presses from an application-wide event filter.
#include "window/key_latch.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <optional>
#include <utility>

namespace quarvent {
namespace {

std::optional<Arrow> ArrowFor(int key) {
  switch (key) {
    case Qt::Key_Down:
      return Arrow::Down;
    case Qt::Key_Right:
      return Arrow::Right;
    case Qt::Key_Up:
      return Arrow::Up;
    case Qt::Key_Left:
      return Arrow::Left;
    default:
      return std::nullopt;
  }
}

}  // namespace

Qt::Key QtKeyOf(Arrow arrow) {
  switch (arrow) {
    case Arrow::Down:
      return Qt::Key_Down;
    case Arrow::Right:
      return Qt::Key_Right;
    case Arrow::Up:
      return Qt::Key_Up;
    case Arrow::Left:
      break;
  }
  return Qt::Key_Left;
}

KeyLatch::KeyLatch(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

KeyLatch::~KeyLatch() {
  if (qApp) qApp->removeEventFilter(this);
}

bool KeyLatch::TakePress(Arrow arrow) { return std::exchange(pressed_[int(arrow)], false); }

void KeyLatch::Press(Arrow arrow) {
  pressed_[int(arrow)] = true;
  emit pressed();
}

bool KeyLatch::AnyPressed() const {
  return std::find(pressed_.begin(), pressed_.end(), true) != pressed_.end();
}

// A key event may pass the filter several times on its way (window, focus
// widget, its parents); latching is idempotent, so that does no harm. Arrow
// keys are kept from the window's controls so that none of them moves focus
// with them; a modal message still gets them for its buttons.
bool KeyLatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  const std::optional<Arrow> arrow = ArrowFor(keyEvent->key());
  if (!arrow) return false;
  pressed_[int(*arrow)] = true;
  emit pressed();
  return QApplication::activeModalWidget() == nullptr && watched->isWidgetType();
}

}  // namespace quarvent
