// Draws the board a pixel row at a time: one row per board row, copied down the cell.
#include "window/board_image.h"

#include <algorithm>
#include <cmath>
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

namespace {

// The kinds of cell the safe look draws, each with a pattern of its own.
enum PatternKind {
  kWallPattern,
  kFloorPattern,
  kPlayerPattern,
  kClosedDoorPattern,
  kLevelDoorPattern,
  kExitPattern,
  kUnknownPattern,
  kPatternKinds
};

constexpr PatternKind PatternOf(Cell cell) {
  switch (cell) {
    case cellWall:
      return kWallPattern;
    case cellFloor:
    case cellOpenDoor:
    case cellTrigger:
      return kFloorPattern;
    case cellPlayer:
      return kPlayerPattern;
    case cellClosedDoor:
      return kClosedDoorPattern;
    case cellLevelDoor:
      return kLevelDoorPattern;
    case cellExit:
      return kExitPattern;
    default:
      return kUnknownPattern;
  }
}

// A band of `width` whole pixels centred on `centre`, within a cell of `side`.
bool InBand(int pixel, double centre, int width) {
  const int first = int(std::lround(centre - width / 2.0));
  return pixel >= first && pixel < first + width;
}

// The colour of pixel (px, py) of a cell of `side` pixels. Lines are at least
// a pixel wide and grow with the side, so each pattern keeps its proportions
// from 1 x to 4 x, and every pattern repeats from cell to cell without a seam.
std::uint32_t PatternPixel(PatternKind kind, int px, int py, int side) {
  const BoardColors& colors = kSafeBoardColors;
  const int line = std::max(1, int(std::lround(side / 10.0)));  // 1 pixel at 1 x
  const int bar = std::max(1, int(std::lround(side * 0.15)));   // 2 pixels at 1 x
  switch (kind) {
    case kWallPattern: {
      // Bricks in running bond: a joint along the top and the middle, and the
      // upright joints of the lower half halfway along those of the upper.
      const int half = side / 2;
      const bool joint = py < line || (py >= half && py < half + line) ||
                         (py < half ? px < line : (px >= half && px < half + line));
      return joint ? kSafeBrickLineColor : colors.wall;
    }
    case kFloorPattern:
      return colors.floor;
    case kPlayerPattern: {
      // A disc as wide as the cell with a black ring; floor in the corners.
      const double dx = px + 0.5 - side / 2.0;
      const double dy = py + 0.5 - side / 2.0;
      const double distance = std::sqrt(dx * dx + dy * dy);
      const double radius = side / 2.0;
      if (distance > radius) return colors.floor;
      return distance > radius - line ? kSafeDarkLineColor : colors.player;
    }
    case kClosedDoorPattern: {
      // Two white stripes rising to the right, as on a barrier.
      const double phase = (px + py + 1) * 2.0 / side;
      return phase - std::floor(phase) < 0.35 ? kSafeLightStripeColor : colors.closedDoor;
    }
    case kLevelDoorPattern:
      // Two black bars upright, as on a gate.
      return InBand(px, side / 4.0, bar) || InBand(px, side * 3 / 4.0, bar) ? kSafeDarkLineColor
                                                                            : colors.levelDoor;
    case kExitPattern:
      // Two thin white stripes along the row.
      return InBand(py, side / 4.0, line) || InBand(py, side * 3 / 4.0, line)
                 ? kSafeLightStripeColor
                 : colors.exit;
    case kUnknownPattern:
    case kPatternKinds:
      break;
  }
  return kUnknownCellColor;
}

}  // namespace

void PatternedBoard::Prepare(int cellSide) {
  if (cellSide == side_) return;
  side_ = cellSide;
  stripWidth_ = std::size_t(BoardWidth) * cellSide;
  strips_.assign(std::size_t(kPatternKinds) * cellSide * stripWidth_, 0);
  for (int kind = 0; kind < kPatternKinds; ++kind) {
    for (int py = 0; py < cellSide; ++py) {
      std::uint32_t* strip = strips_.data() + (std::size_t(kind) * cellSide + py) * stripWidth_;
      for (int px = 0; px < cellSide; ++px) {
        strip[px] = PatternPixel(PatternKind(kind), px, py, cellSide);
      }
      for (int x = 1; x < BoardWidth; ++x) std::copy_n(strip, cellSide, strip + x * cellSide);
    }
  }
  sameAsAbove_.assign(std::size_t(kPatternKinds) * cellSide, 0);
  for (int kind = 0; kind < kPatternKinds; ++kind) {
    for (int py = 1; py < cellSide; ++py) {
      sameAsAbove_[std::size_t(kind) * cellSide + py] =
          std::equal(Strip(kind, py), Strip(kind, py) + cellSide, Strip(kind, py - 1));
    }
  }
}

// Each pixel line of a board row is a few copies: one for each run of equal
// cells, from the same place of that kind's strip.
void PatternedBoard::Draw(const TMap& map, int cellSide, QImage& image) {
  Prepare(cellSide);
  struct Run {
    int kind;
    int first;
    int cells;
  };
  Run runs[BoardWidth];
  const qsizetype stride = image.bytesPerLine();
  uchar* bits = image.bits();
  const std::size_t rowBytes = stripWidth_ * sizeof(std::uint32_t);
  for (int y = 0; y < BoardHeight; ++y) {
    // A row of the same cells as the one above (a wall going down) is that row again.
    bool repeated = y > 0;
    for (int x = 0; repeated && x < BoardWidth; ++x) {
      repeated = PatternOf(map(x, y)) == PatternOf(map(x, y - 1));
    }
    if (repeated) {
      for (int line = 0; line < cellSide; ++line) {
        uchar* lineBits = bits + stride * (y * cellSide + line);
        std::memcpy(lineBits, lineBits - stride * cellSide, rowBytes);
      }
      continue;
    }
    int count = 0;
    unsigned kinds = 0;  // one bit for each kind in the row
    for (int x = 0; x < BoardWidth; ++x) {
      const int kind = PatternOf(map(x, y));
      kinds |= 1u << kind;
      if (count > 0 && runs[count - 1].kind == kind) {
        ++runs[count - 1].cells;
      } else {
        runs[count++] = Run{kind, x, 1};
      }
    }
    for (int line = 0; line < cellSide; ++line) {
      uchar* lineBits = bits + stride * (y * cellSide + line);
      bool same = line > 0;
      for (int kind = 0; same && kind < kPatternKinds; ++kind) {
        same = !(kinds & (1u << kind)) || sameAsAbove_[std::size_t(kind) * cellSide + line];
      }
      if (same) {
        std::memcpy(lineBits, lineBits - stride, rowBytes);
        continue;
      }
      auto* pixels = reinterpret_cast<std::uint32_t*>(lineBits);
      for (int r = 0; r < count; ++r) {
        const std::size_t offset = std::size_t(runs[r].first) * cellSide;
        std::memcpy(pixels + offset, Strip(runs[r].kind, line) + offset,
                    std::size_t(runs[r].cells) * cellSide * sizeof(std::uint32_t));
      }
    }
  }
}

}  // namespace quarvent
