// Shortcuts on the window that close it; the game takes no other keys than the arrows.
#include "window/close_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace quarvent {

void CloseOnCloseKeys(QWidget& window) {
  for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Q, Qt::CTRL | Qt::Key_W}) {
    auto* shortcut = new QShortcut(QKeySequence(keys), &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, &QWidget::close);
  }
}

}  // namespace quarvent
