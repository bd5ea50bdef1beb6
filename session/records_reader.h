// Reading the records away from the session's thread: the session asks, and is answered later.
#pragma once

#include <functional>
#include <string>

#include "records/records_file.h"

namespace quarvent {

// Runs on the session's thread once the records have been read: shows what was
// made of them.
using RecordsAnswer = std::function<void()>;
// Makes what the session asked for (a summary, a best time) of the records
// file's text, where the file was read, and returns the answer that shows it.
// It must not touch the session: it may run on another thread.
using RecordsWork = std::function<RecordsAnswer(const records::FileText& file)>;

// Reads the records file so that the session never waits for it.
class RecordsReader {
 public:
  virtual ~RecordsReader() = default;
  // Reads the file at `path` (records::ReadRecordsFile) and runs `work` on its
  // text, then hands what `work` returned to Session::RecordsRead on the
  // session's thread. Answers come in the order the reads were asked for.
  virtual void Read(const std::string& path, RecordsWork work) = 0;
};

}  // namespace quarvent
