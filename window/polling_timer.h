// Timer2: the key-polling timer, which sleeps while there is nothing to poll.
#pragma once

#include <QObject>
#include <QTimer>

namespace quarvent {

// Ticks every interval while it is enabled and awake. A tick that finds
// nothing to do puts it to sleep; a key press or a change to the board wakes
// it. An idle game therefore does not wake the process a hundred times a
// second, while every press is still taken at the next tick.
class PollingTimer : public QObject {
  Q_OBJECT

 public:
  PollingTimer(int intervalMs, QObject* parent);

  // The switch that the rules turn off while their messages are open.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  int interval() const { return timer_.interval(); }
  // True while real ticks are due: enabled and awake.
  bool isTicking() const { return timer_.isActive(); }

  void Wake();
  void Sleep();

 signals:
  void timeout();

 private:
  void Update();

  QTimer timer_;
  bool enabled_ = true;
  bool awake_ = true;
};

}  // namespace quarvent
