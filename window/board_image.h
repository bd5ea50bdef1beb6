// Draws the board into a pixel buffer, one square of whole pixels per cell.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "game/board.h"

namespace quarvent {

inline constexpr int kBoardPixelWidth = BoardWidth * kCellPixels;    // 340
inline constexpr int kBoardPixelHeight = BoardHeight * kCellPixels;  // 500

// Fills `image` (Format_RGB32 or ARGB32, at least 34 and 50 times `cellSide`
// pixels) with every cell of `map` as a `cellSide` square of its colour. The
// squares tile the board without gaps or grid lines.
void DrawBoard(const TMap& map, int cellSide, QImage& image);

// The colour-blind safe look: each kind of cell a square of its own pattern
// over its own colour (board_colors.h), drawn in whole pixels at any side.
// Floor, open doors and trigger cells are the same plain square. Each kind's
// pattern is made once per side, a board's width of it, and a board row is
// then copied from it a run of equal cells at a time; a pixel line that is the
// same as the one above in every pattern of the row is copied whole.
class PatternedBoard {
 public:
  // As DrawBoard, in the safe look.
  void Draw(const TMap& map, int cellSide, QImage& image);

 private:
  void Prepare(int cellSide);
  const std::uint32_t* Strip(int kind, int line) const {
    return strips_.data() + (std::size_t(kind) * side_ + line) * stripWidth_;
  }

  int side_ = 0;
  std::size_t stripWidth_ = 0;
  // For each kind, `side_` lines of a whole board row of its cells.
  std::vector<std::uint32_t> strips_;
  // For each kind and line, whether the line is the same as the one above it:
  // where it is for every kind in a board row, the row's line above is copied whole.
  std::vector<std::uint8_t> sameAsAbove_;
};

}  // namespace quarvent
