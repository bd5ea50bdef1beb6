// Ctrl+Plus, Ctrl+Minus and Ctrl+0: the desktop's usual keys for enlarging a window's content.
#pragma once

#include <functional>

class QWidget;

namespace quarvent {

enum class Zoom { In, Out, Back };

// Ctrl+Plus and Ctrl+= (In), Ctrl+Minus (Out) and Ctrl+0 (Back to the game's own size),
// also from the keypad, call `zoom` while `window` is active. While a message is open the
// message has the keys.
void ZoomOnZoomKeys(QWidget& window, std::function<void(Zoom)> zoom);

}  // namespace quarvent
