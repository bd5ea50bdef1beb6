// Map editing on the live board and the export of the board as code lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/rules.h"

namespace quarvent::devtools {

struct CellPosition {
  int x = 0;
  int y = 0;
  friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// The cell that covers a pixel of the board, or nothing outside the 340 x 500
// board (the paint box can be wider than the board).
std::optional<CellPosition> CellAtPixel(int px, int py);

// The log lines, exactly as a level's source code would state them.
std::string WallLine(int x, int y);        // map[x,y] := -1;
std::string ClosedDoorLine(int x, int y);  // map[x,y] := -2;
std::string PlayerLine(int x, int y);      // MovePlayer(x,y)

// The edit of the left or the right mouse button on a cell, as the move the
// rules make of it, with its log line. The line is the same whether the edit
// puts the wall (or door) or takes it away, as the same code line toggles it.
struct CellEdit {
  Move move;
  std::string line;
};
CellEdit WallEdit(CellPosition cell);
CellEdit ClosedDoorEdit(CellPosition cell);

// The player line, then every wall and closed door in board order (column by
// column, each column from the top).
std::vector<std::string> ExportBoard(const GameState& state);

}  // namespace quarvent::devtools
