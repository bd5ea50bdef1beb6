// Timer2: ticks only while enabled and there may be something to do.
#include "window/polling_timer.h"

namespace quarvent {

PollingTimer::PollingTimer(int intervalMs, QObject* parent) : QObject(parent) {
  timer_.setInterval(intervalMs);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &PollingTimer::timeout);
  Update();
}

void PollingTimer::setEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

void PollingTimer::Wake() {
  awake_ = true;
  Update();
}

void PollingTimer::Sleep() {
  awake_ = false;
  Update();
}

// A timer that is already running keeps its rhythm; only a stopped one starts.
void PollingTimer::Update() {
  const bool ticking = enabled_ && awake_;
  if (!ticking) {
    timer_.stop();
  } else if (!timer_.isActive()) {
    timer_.start();
  }
}

}  // namespace quarvent
