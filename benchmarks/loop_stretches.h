// The stretches the window thread spends away from its event loop, the modal messages' own left
// out.
#pragma once

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QObject>
#include <algorithm>
#include <chrono>
#include <vector>

namespace quarvent::bench {

// Every time the thread wakes in its event loop until it is about to wait again counts as one
// stretch, in milliseconds, while Measure(true). Stretches that begin while a modal message is
// open are the message's own and do not count; nor, unless `withOpening`, do those that end
// with one open: Qt lays the message out and shows it there.
class LoopStretches {
 public:
  explicit LoopStretches(bool withOpening = false) : withOpening_(withOpening) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // GLib's dispatcher says it is awake again for each source it dispatches: the stretch
    // begins at the first.
    woke_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [this] {
      if (awakeSeen_) return;
      awakeSeen_ = true;
      awake_ = Clock::now();
      awakeInModal_ = ModalOpen();
    });
    blocks_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] {
      const std::chrono::duration<double, std::milli> busy = Clock::now() - awake_;
      if (measuring_ && !awakeInModal_ && (withOpening_ || !ModalOpen())) {
        stretches_.push_back(busy.count());
      }
      awake_ = Clock::now();
      awakeSeen_ = false;
    });
  }
  ~LoopStretches() {
    QObject::disconnect(woke_);
    QObject::disconnect(blocks_);
  }
  LoopStretches(const LoopStretches&) = delete;
  LoopStretches& operator=(const LoopStretches&) = delete;

  static bool ModalOpen() { return QApplication::activeModalWidget() != nullptr; }
  void Measure(bool on) { measuring_ = on; }
  // The stretches so far, shortest first.
  std::vector<double> Sorted() const {
    std::vector<double> sorted = stretches_;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
  }

 private:
  using Clock = std::chrono::steady_clock;
  bool withOpening_;
  Clock::time_point awake_ = Clock::now();
  bool awakeSeen_ = false;
  bool awakeInModal_ = false;
  bool measuring_ = false;
  std::vector<double> stretches_;
  QMetaObject::Connection woke_;
  QMetaObject::Connection blocks_;
};

}  // namespace quarvent::bench
