// Shortcuts on the window that change the scale of its content.
#include "window/zoom_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace quarvent {

void ZoomOnZoomKeys(QWidget& window, std::function<void(Zoom)> zoom) {
  struct Binding {
    QKeyCombination keys;
    Zoom zoom;
  };
  // "=" shares its key with "+" on many keyboards, so Ctrl+= zooms in without Shift.
  for (const Binding binding :
       {Binding{Qt::CTRL | Qt::Key_Plus, Zoom::In}, Binding{Qt::CTRL | Qt::Key_Equal, Zoom::In},
        Binding{Qt::CTRL | Qt::Key_Minus, Zoom::Out}, Binding{Qt::CTRL | Qt::Key_0, Zoom::Back}}) {
    auto* shortcut = new QShortcut(QKeySequence(binding.keys), &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window,
                     [zoom, which = binding.zoom] { zoom(which); });
  }
}

}  // namespace quarvent
