// The board: cell codes, the 34 x 50 grid TMap and the on-board test.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace quarvent {

using Cell = std::int32_t;

// Cell codes. The rules produce no other value; painting shows any other
// value in the fallback colour and a step never enters it.
inline constexpr Cell cellFloor = 0;
inline constexpr Cell cellPlayer = 1;    // live board only
inline constexpr Cell cellOpenDoor = 2;  // in the template: a door cell
inline constexpr Cell cellLevelDoor = 3;
inline constexpr Cell cellExit = 4;
inline constexpr Cell cellWall = -1;
inline constexpr Cell cellClosedDoor = -2;
inline constexpr Cell cellTrigger = -3;  // drawn like floor

inline constexpr int BoardWidth = 34;   // columns x = 0..33, left to right
inline constexpr int BoardHeight = 50;  // rows y = 0..49, top to bottom
inline constexpr int BoardCells = BoardWidth * BoardHeight;

// A cell covers the pixels (10x, 10y) up to (10x + 10, 10y + 10) of the board
// as painted at scale 1, and a mouse click is read back in the same measure.
inline constexpr int kCellPixels = 10;

// A step between cells: the cell (x + dx, y + dy) seen from (x, y).
struct CellOffset {
  int dx = 0;
  int dy = 0;
  friend constexpr bool operator==(CellOffset, CellOffset) = default;
};

constexpr bool OnBoard(int x, int y) {
  return x >= 0 && x < BoardWidth && y >= 0 && y < BoardHeight;
}

// The board grid, stored column by column: cell (x, y) is element 50*x + y.
// Whole-board scans run x in the outer loop and y in the inner loop; the
// developer export depends on that order.
//
// Access is by map(x, y). Every caller tests OnBoard first for positions that
// come from input; debug builds check it here, so an off-board read cannot
// slip through the tests unnoticed.
class TMap {
 public:
  constexpr Cell& operator()(int x, int y) {
    assert(OnBoard(x, y) && "board cell read off the board");
    return cells_[Index(x, y)];
  }
  constexpr Cell operator()(int x, int y) const {
    assert(OnBoard(x, y) && "board cell read off the board");
    return cells_[Index(x, y)];
  }

  // The cells in storage (and so board) order.
  constexpr const std::array<Cell, BoardCells>& Cells() const { return cells_; }
  constexpr std::array<Cell, BoardCells>& Cells() { return cells_; }

  friend constexpr bool operator==(const TMap&, const TMap&) = default;

 private:
  static constexpr int Index(int x, int y) { return BoardHeight * x + y; }

  std::array<Cell, BoardCells> cells_{};  // all cellFloor
};

}  // namespace quarvent
