// The close box of the game window while one of its messages is open (X11).
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

class QWidget;

namespace quarvent {

// Qt ignores the close box of a window that a modal message blocks, so the
// game could not be closed before every message was answered. On X11 this
// watches for the window manager's request to close `window` while a message
// is open and calls `close` instead. Elsewhere it does nothing.
class CloseBoxWatch : public QAbstractNativeEventFilter {
 public:
  CloseBoxWatch(QWidget& window, std::function<void()> close);
  ~CloseBoxWatch() override;
  CloseBoxWatch(const CloseBoxWatch&) = delete;
  CloseBoxWatch& operator=(const CloseBoxWatch&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& window_;
  std::function<void()> close_;
  std::uint32_t protocolsAtom_ = 0;  // WM_PROTOCOLS
  std::uint32_t deleteAtom_ = 0;     // WM_DELETE_WINDOW
};

}  // namespace quarvent
