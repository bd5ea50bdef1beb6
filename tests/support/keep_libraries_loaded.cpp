// Preloaded into the game under LeakSanitizer where system libraries unload others: dlclose
// leaves every library loaded.
//
// A library unloaded before the leak check takes its globals with it, so what they pointed to
// is counted as leaked, and its call stack names only "<unknown module>", which no suppression
// can match. Mesa's drivers are such libraries: Qt's Wayland client loads its EGL integration
// (to learn whether it may draw the window's title bar) and Mesa unloads its driver at exit.
// Kept loaded, the driver's memory stays reachable, and whatever a system library does leak
// is reported with its library's name. The game's own leaks are found as before: the game
// unloads no library of its own.
extern "C" int dlclose(void* /*handle*/) { return 0; }
