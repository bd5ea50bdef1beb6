// The records read and summed on a thread of their own, so that the window never waits for them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "session/records_reader.h"

namespace quarvent {

// Reads the records file and runs the session's work on its text on one
// thread, one read after the other in the order asked, and hands each answer
// to `deliver` (from that thread), which takes it to the session's thread. The
// thread starts with the first read, so a run that never reads has none.
class RecordsThread : public RecordsReader {
 public:
  explicit RecordsThread(std::function<void(RecordsAnswer)> deliver);
  // Lets the read under way end and drops those not begun.
  ~RecordsThread() override;
  RecordsThread(const RecordsThread&) = delete;
  RecordsThread& operator=(const RecordsThread&) = delete;

  void Read(const std::string& path, RecordsWork work) override;

 private:
  void Run();

  std::function<void(RecordsAnswer)> deliver_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<std::string, RecordsWork>> reads_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quarvent
