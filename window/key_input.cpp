// Looks every key press up in the key table, from one application-wide event filter.
#include "window/key_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace quarvent {
namespace {

// The modifiers that make a key another key; Shift and the keypad do not.
constexpr Qt::KeyboardModifiers kCommandModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Whether a key event seen at `from` goes on to `to` as it travels: from a
// window to its widgets, from a widget to its parents in the same window.
bool FurtherOn(const QObject* from, QObject* to) {
  if (from == nullptr || from == to || !to->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(to);
  if (from->isWindowType()) return widget->window()->windowHandle() == from;
  return from->isWidgetType() && widget->isAncestorOf(static_cast<const QWidget*>(from));
}

// A key of the table as Qt knows it.
QKeyCombination KeysOf(const KeyBinding& binding) {
  return QKeySequence::fromString(
      QString::fromUtf8(binding.keys.data(), qsizetype(binding.keys.size())),
      QKeySequence::PortableText)[0];
}

}  // namespace

Qt::Key QtKeyOf(Arrow arrow) {
  for (const KeyBinding& binding : kKeyTable) {
    if (binding.action.kind == KeyAction::Kind::Arrow && binding.action.arrow == arrow) {
      return KeysOf(binding).key();
    }
  }
  return Qt::Key_unknown;
}

KeyInput::KeyInput(QWidget& window, Pressed pressed)
    : QObject(&window), window_(window), pressed_(std::move(pressed)) {
  for (const KeyBinding& binding : kKeyTable) keys_.push_back({KeysOf(binding), &binding});
  qApp->installEventFilter(this);
}

KeyInput::~KeyInput() {
  if (qApp) qApp->removeEventFilter(this);
}

// Arrows count whatever modifiers are held.
const KeyBinding* KeyInput::Find(const QKeyEvent& event) const {
  const Qt::KeyboardModifiers command = event.modifiers() & kCommandModifiers;
  for (const Key& key : keys_) {
    if (key.keys.key() != event.key()) continue;
    if (key.binding->action.kind == KeyAction::Kind::Arrow ||
        (key.keys.keyboardModifiers() & kCommandModifiers) == command) {
      return key.binding;
    }
  }
  return nullptr;
}

// A key event passes the filter several times on its way (the window, the
// focus widget, its parents), and each press must be queued once: a sighting
// of the event last seen further along its way is the same press. An event
// the filter keeps goes no further, so a new event at the same address (a
// test's events live on the stack) is a new press. A modal message still gets
// the arrows for its buttons.
bool KeyInput::TakeArrow(QObject* watched, const QKeyEvent& event, const KeyBinding& binding) {
  const bool seen = &event == lastEvent_ && FurtherOn(lastReceiver_, watched);
  lastEvent_ = &event;
  lastReceiver_ = watched;
  if (!seen) pressed_(binding.action, event.timestamp());
  const bool keep = QApplication::activeModalWidget() == nullptr && watched->isWidgetType();
  if (keep) lastEvent_ = nullptr;
  return keep;
}

// Any other key is taken at the first widget it is offered to and goes no further.
// An open menu has every key, for its own entries (the game stands still
// meanwhile); a line being typed has every key but those that end the game.
bool KeyInput::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  if (QApplication::activePopupWidget() != nullptr) return false;
  const auto& keyEvent = *static_cast<QKeyEvent*>(event);
  const KeyBinding* binding = Find(keyEvent);
  if (binding == nullptr) return false;
  const QWidget* typing = QApplication::activeModalWidget();
  if (typing != nullptr && typing->property("takesText").toBool() &&
      binding->action.kind != KeyAction::Kind::Close) {
    return false;
  }
  if (binding->action.kind == KeyAction::Kind::Arrow) return TakeArrow(watched, keyEvent, *binding);
  if (!watched->isWidgetType()) return false;

  const QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr) {
    // Only a message that belongs to this window (the game's messages are its children).
    if (modal->parentWidget() == nullptr || modal->parentWidget()->window() != &window_)
      return false;
    if (!binding->overMessage) return false;
  } else if (static_cast<QWidget*>(watched)->window() != &window_) {
    return false;
  }
  // A held C would switch the look back and forth.
  const bool once = binding->action.kind == KeyAction::Kind::Game ||
                    binding->action.kind == KeyAction::Kind::Colors;
  if (!(once && keyEvent.isAutoRepeat())) pressed_(binding->action, keyEvent.timestamp());
  return true;
}

}  // namespace quarvent
