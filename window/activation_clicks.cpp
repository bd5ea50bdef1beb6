// Tells the click that activated the window from clicks meant for the game.
#include "window/activation_clicks.h"

#include <QApplication>
#include <QWidget>

namespace quarvent {
namespace {

// A click this soon after the window became active belongs to the click that
// made it active.
constexpr qint64 kActivatingClickMs = 300;

}  // namespace

void ActivationClicks::ActivationChanged() {
  if (!window_.isActiveWindow()) {
    // A message of the game's own takes the focus and gives it back by itself.
    const QWidget* now = QApplication::activeWindow();
    lostToOutside_ = now == nullptr || now->parentWidget() != &window_;
    return;
  }
  if (lostToOutside_) {
    sinceActivation_.start();
    clickSinceActivation_ = false;
  }
  lostToOutside_ = false;
}

bool ActivationClicks::ClickOnlyActivates() {
  const bool justActivated = sinceActivation_.isValid() && !clickSinceActivation_ &&
                             sinceActivation_.elapsed() < kActivatingClickMs;
  clickSinceActivation_ = true;
  const bool inactive = !window_.isActiveWindow() && lostToOutside_;
  if (!inactive && !justActivated) return false;
  window_.activateWindow();
  window_.raise();
  return true;
}

}  // namespace quarvent
