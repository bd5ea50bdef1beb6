// Parses a level drawing line by line into a template board.
#include "devtools/solver/level_drawing.h"

namespace quarvent::solver {
namespace {

// Matching is exact: a space or a lower-case 'd' gives nothing, which the caller reports as an
// error.
std::optional<Cell> CellFromLegend(char c) {
  switch (c) {
    case '.':
      return cellFloor;
    case '#':
      return cellWall;
    case 'D':
      return cellOpenDoor;
    case 'T':
      return cellTrigger;
    case 'E':
      return cellExit;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<TMap> ReadLevelDrawing(std::istream& in, std::string& error) {
  TMap level;
  std::string line;
  int y = 0;
  for (; std::getline(in, line); ++y) {
    // getline removes only the '\n', so a row with a CRLF ending would otherwise count 35 cells
    // instead of 34.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = "line " + std::to_string(y + 1) + ": ";
    // Must come before the row is stored, as y indexes the board; a 51st line is refused even when
    // empty.
    if (y >= BoardHeight) {
      error = where + "more than " + std::to_string(BoardHeight) + " rows";
      return std::nullopt;
    }
    if (line.size() != BoardWidth) {
      error =
          where + std::to_string(line.size()) + " cells instead of " + std::to_string(BoardWidth);
      return std::nullopt;
    }
    for (int x = 0; x < BoardWidth; ++x) {
      const std::optional<Cell> cell = CellFromLegend(line[x]);
      if (!cell) {
        error = where + "'" + line[x] + "' is none of .#DTE";
        return std::nullopt;
      }
      level(x, y) = *cell;
    }
  }
  // Only too few rows can get here: an empty stream leaves y at 0 and reports "0 rows instead of
  // 50".
  if (y != BoardHeight) {
    error = std::to_string(y) + " rows instead of " + std::to_string(BoardHeight);
    return std::nullopt;
  }
  return level;
}

}  // namespace quarvent::solver
