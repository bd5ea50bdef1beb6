// Hands arrow-key presses to the game from an application-wide event filter.
#include "window/arrow_keys.h"

#include <QApplication>
#include <QKeyEvent>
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

ArrowKeys::ArrowKeys(std::function<void(Arrow)> pressed, QObject* parent)
    : QObject(parent), pressed_(std::move(pressed)) {
  qApp->installEventFilter(this);
}

ArrowKeys::~ArrowKeys() {
  if (qApp) qApp->removeEventFilter(this);
}

// A key event may pass the filter several times on its way (window, focus
// widget, its parents); the game's latch takes a press once until its tick, so
// that does no harm. Arrow keys are kept from the window's controls so that
// none of them moves focus with them; a modal message still gets them for its
// buttons.
bool ArrowKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  const std::optional<Arrow> arrow = ArrowFor(keyEvent->key());
  if (!arrow) return false;
  pressed_(*arrow);
  return QApplication::activeModalWidget() == nullptr && watched->isWidgetType();
}

}  // namespace quarvent
