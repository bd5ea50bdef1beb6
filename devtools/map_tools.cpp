// Map editing, edit log lines and the board export.
#include "devtools/map_tools.h"

namespace quarvent::devtools {
namespace {

// Takes the cell's value as text, so CellLine(3, 7, "-1") gives "map[3,7] := -1;".
std::string CellLine(int x, int y, const char* code) {
  return "map[" + std::to_string(x) + "," + std::to_string(y) + "] := " + code + ";";
}

}  // namespace

std::optional<CellPosition> CellAtPixel(int px, int py) {
  // Tested before the division, which rounds towards zero: a pixel at -1 would otherwise count as
  // cell 0.
  if (px < 0 || py < 0) return std::nullopt;
  const CellPosition cell{px / kCellPixels, py / kCellPixels};
  if (!OnBoard(cell.x, cell.y)) return std::nullopt;
  return cell;
}

std::string WallLine(int x, int y) { return CellLine(x, y, "-1"); }
std::string ClosedDoorLine(int x, int y) { return CellLine(x, y, "-2"); }
std::string PlayerLine(int x, int y) {
  return "MovePlayer(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// Nothing changes on the board here: the caller gets the move and its line, and has to make the
// move itself.
CellEdit WallEdit(CellPosition cell) {
  return {Move::Edit(Move::Kind::ToggleWall, cell.x, cell.y), WallLine(cell.x, cell.y)};
}

CellEdit ClosedDoorEdit(CellPosition cell) {
  return {Move::Edit(Move::Kind::ToggleClosedDoor, cell.x, cell.y), ClosedDoorLine(cell.x, cell.y)};
}

// The player's line comes first even on a board without walls or doors, so the result is never
// empty.
std::vector<std::string> ExportBoard(const GameState& state) {
  std::vector<std::string> lines{PlayerLine(state.PlayerX, state.PlayerY)};
  // With x in the outer loop, cell (0,5) comes before (1,0).
  for (int x = 0; x < BoardWidth; ++x) {
    for (int y = 0; y < BoardHeight; ++y) {
      const Cell cell = state.LiveMap(x, y);
      if (cell == cellWall) lines.push_back(WallLine(x, y));
      if (cell == cellClosedDoor) lines.push_back(ClosedDoorLine(x, y));
    }
  }
  return lines;
}

}  // namespace quarvent::devtools
