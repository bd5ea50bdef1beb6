// Ctrl+Q and Ctrl+W: the desktop's usual keys for closing a game's window.
#pragma once

class QWidget;

namespace quarvent {

// Lets Ctrl+Q and Ctrl+W close `window` exactly as its close box does, whichever
// of its controls has the focus. While a message is open it has the keys, as it
// has the close box.
void CloseOnCloseKeys(QWidget& window);

}  // namespace quarvent
