// Maps key presses to the game's keys from an application-wide event filter.
#include "window/game_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <optional>

namespace quarvent {
namespace {

std::optional<GameKey> GameKeyFor(int key) {
  switch (key) {
    case Qt::Key_R:
      return GameKey::Reset;
    case Qt::Key_P:
      return GameKey::Pause;
    case Qt::Key_M:
      return GameKey::Mute;
    case Qt::Key_F1:
      return GameKey::Help;
    case Qt::Key_N:
      return GameKey::NextBuilding;
    case Qt::Key_S:
      return GameKey::Records;
    case Qt::Key_H:
      return GameKey::Hint;
    default:
      return std::nullopt;
  }
}

constexpr Qt::KeyboardModifiers kCommandModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

}  // namespace

GameKeys::GameKeys(QWidget& window) : QObject(&window), window_(window) {
  qApp->installEventFilter(this);
}

GameKeys::~GameKeys() {
  if (qApp) qApp->removeEventFilter(this);
}

// A key event passes the filter once for each widget it is offered to; a
// game key is taken at the first and goes no further.
bool GameKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  const QWidget* target = static_cast<QWidget*>(watched);
  const QWidget* modal = QApplication::activeModalWidget();

  const Qt::KeyboardModifiers command = keyEvent->modifiers() & kCommandModifiers;
  if (modal != nullptr) {
    // Only a message that belongs to this window (the game's messages are its children).
    if (modal->parentWidget() == nullptr || modal->parentWidget()->window() != &window_)
      return false;
    const bool closeKey = (keyEvent->key() == Qt::Key_Q || keyEvent->key() == Qt::Key_W) &&
                          command == Qt::ControlModifier;
    if (closeKey) {
      emit closeRequested();
      return true;
    }
    // The sound can be switched off while a message is read: the trap's alarm
    // and the countdown's clicks go on under the messages.
    if (keyEvent->key() == Qt::Key_M && !command) {
      if (!keyEvent->isAutoRepeat()) emit pressed(GameKey::Mute);
      return true;
    }
    return false;
  }

  if (target->window() != &window_) return false;
  const std::optional<GameKey> key = GameKeyFor(keyEvent->key());
  // Ctrl+N is N, as in other programs' "new".
  const bool ctrlN = key == GameKey::NextBuilding && command == Qt::ControlModifier;
  if (!key || (command && !ctrlN)) return false;
  if (!keyEvent->isAutoRepeat()) emit pressed(*key);
  return true;
}

}  // namespace quarvent
