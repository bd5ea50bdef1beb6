// Reads a level drawn as text, in the legend of the built-in level, so edited levels can be solved.
#pragma once

#include <istream>
#include <optional>
#include <string>

#include "game/board.h"

namespace quarvent::solver {

// 50 lines of 34 characters, one per row from the top: '.' floor, '#' wall,
// 'D' door cell, 'T' trigger, 'E' exit. On a malformed drawing returns nothing
// and says why in `error`.
std::optional<TMap> ReadLevelDrawing(std::istream& in, std::string& error);

}  // namespace quarvent::solver
