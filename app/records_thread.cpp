// One thread that reads the records file and sums it, answers handed back in order.
#include "app/records_thread.h"

namespace quarvent {

RecordsThread::RecordsThread(std::function<void(RecordsAnswer)> deliver)
    : deliver_(std::move(deliver)) {}

RecordsThread::~RecordsThread() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    reads_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void RecordsThread::Read(const std::string& path, RecordsWork work) {
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) return;
    reads_.emplace_back(path, std::move(work));
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void RecordsThread::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !reads_.empty(); });
    if (stopping_) return;
    auto [path, work] = std::move(reads_.front());
    reads_.pop_front();
    lock.unlock();
    // The file is read and summed here, with no lock held.
    RecordsAnswer answer = work(records::ReadRecordsFile(path));
    deliver_(std::move(answer));
    lock.lock();
  }
}

}  // namespace quarvent
