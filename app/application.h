// What every run of the game sets up around its window: names, style, fonts, signals.
#pragma once

class QApplication;

namespace quarvent {

// Names the application after its id, gives it its icon and the player's
// language, and the window's look (its style and fonts).
void SetUpApplication(QApplication& app);

// First thing in main: from here on SIGTERM, SIGINT (Ctrl+C) and SIGHUP end the program
// with status 0, at once while it starts up, and within a second at the latest
// once its event loop runs, even when it is stuck where no event loop runs.
void EndOnTerminationSignals();

// Declared first in main, so that it goes last: from then on the run is over, everything in it
// closed and saved, and the deadline a termination signal set no longer cuts the program's own
// end short (a sanitizer's leak check, slow on a busy machine, among it).
class EndOfRun {
 public:
  EndOfRun() = default;
  ~EndOfRun();
  EndOfRun(const EndOfRun&) = delete;
  EndOfRun& operator=(const EndOfRun&) = delete;
};

// Once the application object exists: SIGTERM, SIGINT and SIGHUP end the event loop, also
// from inside a modal message, so the program ends as if the window had been
// closed. A sound that is being waited for stops at once.
void QuitOnTerminationSignals();
bool TerminationRequested();

}  // namespace quarvent
