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

// A wall becomes floor and anything else becomes wall. The log line is the
// wall line either way, as the edit is toggled by the same code line.
std::string ToggleWall(GameState& state, CellPosition cell);
// A closed door becomes floor and anything else becomes a closed door.
std::string ToggleClosedDoor(GameState& state, CellPosition cell);

// The player line, then every wall and closed door in board order (column by
// column, each column from the top).
std::vector<std::string> ExportBoard(const GameState& state);

// Closes every open door, then opens the middle cell of the door in the
// building's bottom wall: walking through it is then all that is left to do.
void CloseAllDoorsButOne(GameState& state);

}  // namespace quarvent::devtools
