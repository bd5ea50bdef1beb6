// Draws the board a pixel row at a time: one row per board row, copied down the cell.
#include "window/board_image.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "window/board_colors.h"

namespace quarvent {

// The whole board is redrawn each time; writing a row of cells once and
// copying it keeps that close to the cost of clearing the frame.
void DrawBoard(const TMap& map, int cellSide, QImage& image) {
  const std::size_t rowBytes = std::size_t(BoardWidth) * cellSide * sizeof(std::uint32_t);
  const qsizetype stride = image.bytesPerLine();
  uchar* bits = image.bits();
  for (int y = 0; y < BoardHeight; ++y) {
    uchar* firstLine = bits + stride * y * cellSide;
    auto* pixels = reinterpret_cast<std::uint32_t*>(firstLine);
    for (int x = 0; x < BoardWidth; ++x) {
      std::fill_n(pixels + x * cellSide, cellSide, CellColor(map(x, y)));
    }
    for (int line = 1; line < cellSide; ++line) {
      std::memcpy(firstLine + stride * line, firstLine, rowBytes);
    }
  }
}

}  // namespace quarvent
