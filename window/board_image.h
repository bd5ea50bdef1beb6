// Draws the board into a pixel buffer, one square of whole pixels per cell.
#pragma once

#include <QImage>

#include "game/board.h"

namespace quarvent {

inline constexpr int kBoardPixelWidth = BoardWidth * kCellPixels;    // 340
inline constexpr int kBoardPixelHeight = BoardHeight * kCellPixels;  // 500

// Fills `image` (Format_RGB32 or ARGB32, at least 34 and 50 times `cellSide`
// pixels) with every cell of `map` as a `cellSide` square of its colour. The
// squares tile the board without gaps or grid lines.
void DrawBoard(const TMap& map, int cellSide, QImage& image);

}  // namespace quarvent
