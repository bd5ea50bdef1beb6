// What every run of the game sets up around its window: names, style, fonts, signals.
#pragma once

class QApplication;

namespace quarvent {

// Names the application after its id, gives it its icon and the player's
// language, and the window's look (its style and fonts).
void SetUpApplication(QApplication& app);

// SIGTERM and SIGINT (Ctrl+C) end the event loop, also from inside a modal
// message, so the program ends as if the window had been closed. A sound that
// is being waited for stops at once.
void QuitOnTerminationSignals();
bool TerminationRequested();

// Makes sure the program is gone, with status 0, within a second of a
// termination signal, even when it is stuck where no event loop runs.
void EndSoonAfterTerminationSignals();

}  // namespace quarvent
