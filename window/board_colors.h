// The colour of each cell code on the board.
#pragma once

#include <cstdint>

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
