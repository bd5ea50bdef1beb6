// Says in plain words that the display cannot be opened, where Qt would abort with its own.
#pragma once

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace quarvent {

// Lives across the construction of the QApplication. Should Qt find no display
// it can open (DISPLAY names an X server that does not answer, WAYLAND_DISPLAY a
// compositor that is gone), the program prints its own message naming the
// display and ends with status 1, in place of Qt's plugin message and abort.
// Qt's other messages meanwhile are held back and passed on by Done. A display
// that takes the connection but never answers (a stopped server) gets the same
// message and status once the starting thread has waited `answerLimit` without
// doing any work (a slow start on a busy machine keeps working, and is waited for).
class DisplayOpeningGuard {
 public:
  static constexpr std::chrono::milliseconds kAnswerLimit{5000};

  explicit DisplayOpeningGuard(std::chrono::milliseconds answerLimit = kAnswerLimit);
  ~DisplayOpeningGuard();
  DisplayOpeningGuard(const DisplayOpeningGuard&) = delete;
  DisplayOpeningGuard& operator=(const DisplayOpeningGuard&) = delete;

  // The display is open: Qt's messages go their usual way again.
  void Done();

 private:
  struct Deadline;

  QtMessageHandler previous_ = nullptr;
  bool done_ = false;
  std::shared_ptr<Deadline> deadline_;
};

// The message for a display that cannot be opened, naming what the environment names.
std::string DisplayFailureMessage();

}  // namespace quarvent
