// Loads a level drawing from a file, which may be anything a user names on the command line.
#pragma once

#include <string>

#include "game/level_check.h"

namespace quarvent {

// Reads, parses and checks the drawing in `path`. Refused without reading:
// what cannot be opened, anything that is not a regular file (a FIFO, a
// device, a directory) and files larger than kMaxDrawingBytes. Opening never
// blocks. Problems with the file as a whole have line 0.
LevelReading LoadLevelFile(const std::string& path);

}  // namespace quarvent
