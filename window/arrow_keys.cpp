// Hands arrow-key presses to the game from an application-wide event filter.
#include "window/arrow_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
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

// Whether a key event seen at `from` goes on to `to` as it travels: from a
// window to its widgets, from a widget to its parents in the same window.
bool FurtherOn(const QObject* from, QObject* to) {
  if (from == nullptr || from == to || !to->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(to);
  if (from->isWindowType()) return widget->window()->windowHandle() == from;
  return from->isWidgetType() && widget->isAncestorOf(static_cast<const QWidget*>(from));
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

ArrowKeys::ArrowKeys(std::function<void(Arrow, std::uint64_t)> pressed, QObject* parent)
    : QObject(parent), pressed_(std::move(pressed)) {
  qApp->installEventFilter(this);
}

ArrowKeys::~ArrowKeys() {
  if (qApp) qApp->removeEventFilter(this);
}

// A key event passes the filter several times on its way (the window, the
// focus widget, its parents), and each press must be queued once: a sighting
// of the event last seen further along its way is the same press. An event
// the filter keeps goes no further, so a new event at the same address (a
// test's events live on the stack) is a new press. Arrow keys are kept from
// the window's controls so that none of them moves focus with them; a modal
// message still gets them for its buttons.
bool ArrowKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  const std::optional<Arrow> arrow = ArrowFor(keyEvent->key());
  if (!arrow) return false;
  const bool seen = event == lastEvent_ && FurtherOn(lastReceiver_, watched);
  lastEvent_ = event;
  lastReceiver_ = watched;
  if (!seen) pressed_(*arrow, keyEvent->timestamp());
  const bool keep = QApplication::activeModalWidget() == nullptr && watched->isWidgetType();
  if (keep) lastEvent_ = nullptr;
  return keep;
}

}  // namespace quarvent
