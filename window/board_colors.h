// The colour of each cell code on the board, in the standard look and the colour-blind safe one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/board.h"

namespace quarvent {

// 0xAARRGGBB, ready to be written into a 32-bit image.
struct BoardColors {
  std::uint32_t wall = 0xFF000000;        // black
  std::uint32_t floor = 0xFF808080;       // grey: also open doors and triggers
  std::uint32_t player = 0xFF00FF00;      // lime
  std::uint32_t closedDoor = 0xFFFF0000;  // red
  std::uint32_t levelDoor = 0xFFFFFF00;   // yellow
  std::uint32_t exit = 0xFF808000;        // olive
};
inline constexpr BoardColors kBoardColors{};
inline constexpr std::uint32_t kUnknownCellColor = 0xFFFF00FF;  // fuchsia
// The hint's mark, drawn over the board: a colour no cell has.
inline constexpr std::uint32_t kHintMarkColor = 0xFF00FFFF;  // cyan

// The two looks of the board: the game's own solid squares, and a look for
// colour-blind players whose cells differ by shape and pattern as well, in
// colours chosen to stay apart under protanopia, deuteranopia, tritanopia and
// in greyscale (docs/colors.md).
enum class BoardLook { Standard, Safe };

// The names --colors and the settings file use: "standard" and "safe".
constexpr std::string_view BoardLookName(BoardLook look) {
  return look == BoardLook::Safe ? "safe" : "standard";
}
constexpr std::optional<BoardLook> ParseBoardLook(std::string_view name) {
  if (name == "standard") return BoardLook::Standard;
  if (name == "safe") return BoardLook::Safe;
  return std::nullopt;
}

// The safe look's main colour of each kind of cell, which covers most of its
// square; the pattern over it is drawn in the accent colours below.
inline constexpr BoardColors kSafeBoardColors{
    .wall = 0xFF000000,        // black, with grey bricks
    .floor = 0xFF777777,       // a darker grey, plain
    .player = 0xFF28CE58,      // green, a disc outlined in black
    .closedDoor = 0xFF761510,  // dark red, with white diagonal stripes
    .levelDoor = 0xFFFBD707,   // yellow, with black vertical bars
    .exit = 0xFF1D4FDB,        // blue, with white horizontal stripes
};
inline constexpr std::uint32_t kSafeBrickLineColor = 0xFF464646;    // the walls' joints
inline constexpr std::uint32_t kSafeLightStripeColor = 0xFFFFFFFF;  // closed doors', exits' stripes
inline constexpr std::uint32_t kSafeDarkLineColor = 0xFF000000;     // the player's ring, the bars
// White: the one colour left at the top of the lightness scale.
inline constexpr std::uint32_t kSafeHintMarkColor = 0xFFFFFFFF;

constexpr std::uint32_t HintMarkColor(BoardLook look) {
  return look == BoardLook::Safe ? kSafeHintMarkColor : kHintMarkColor;
}

// Open doors and trigger cells look like floor, so the player cannot see them.
constexpr std::uint32_t CellColor(Cell cell) {
  switch (cell) {
    case cellWall:
      return kBoardColors.wall;
    case cellFloor:
    case cellOpenDoor:
    case cellTrigger:
      return kBoardColors.floor;
    case cellPlayer:
      return kBoardColors.player;
    case cellClosedDoor:
      return kBoardColors.closedDoor;
    case cellLevelDoor:
      return kBoardColors.levelDoor;
    case cellExit:
      return kBoardColors.exit;
    default:
      return kUnknownCellColor;
  }
}

}  // namespace quarvent
