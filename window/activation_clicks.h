// Clicks that only bring the window to the front, and not into the game.
#pragma once

#include <QElapsedTimer>

class QWidget;

namespace quarvent {

// A click on the window while another program's window is active only brings
// it to the front; so does one that comes right after the window became
// active that way, which is that click seen late (window managers pass that
// click on before or after telling the window, as they please).
class ActivationClicks {
 public:
  explicit ActivationClicks(QWidget& window) : window_(window) {}
  // The window's activation changed (its changeEvent).
  void ActivationChanged();
  // A click on one of the window's controls: true when it only activated the
  // window, which it then brings to the front.
  bool ClickOnlyActivates();

 private:
  QWidget& window_;
  QElapsedTimer sinceActivation_;
  bool clickSinceActivation_ = false;
  bool lostToOutside_ = false;  // inactive since another program's window took the focus
};

}  // namespace quarvent
