// Board positions and the keys a player presses: the four arrows and the reset button.
#pragma once

#include <array>

#include "game/board.h"

namespace quarvent::solver {

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

enum class Key { Up, Down, Left, Right, Reset };

inline constexpr std::array<Key, 4> kArrows = {Key::Up, Key::Down, Key::Left, Key::Right};

// The cell next to p in the direction of an arrow key.
constexpr Point Neighbour(Point p, Key arrow) {
  switch (arrow) {
    case Key::Up:
      return {p.x, p.y - 1};
    case Key::Down:
      return {p.x, p.y + 1};
    case Key::Left:
      return {p.x - 1, p.y};
    case Key::Right:
      return {p.x + 1, p.y};
    case Key::Reset:
      break;
  }
  return p;
}

constexpr Key Opposite(Key arrow) {
  switch (arrow) {
    case Key::Up:
      return Key::Down;
    case Key::Down:
      return Key::Up;
    case Key::Left:
      return Key::Right;
    case Key::Right:
      return Key::Left;
    case Key::Reset:
      break;
  }
  return arrow;
}

constexpr bool OnBoard(Point p) { return quarvent::OnBoard(p.x, p.y); }

// The position of p in per-cell tables, in the board's storage order.
constexpr int CellIndex(Point p) { return p.x * BoardHeight + p.y; }

constexpr Cell At(const TMap& map, Point p) { return map(p.x, p.y); }

}  // namespace quarvent::solver
