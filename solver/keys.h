// Board positions and the keys a player presses: the four arrows and the reset button.
#pragma once

#include <array>

#include "game/arrow.h"
#include "game/board.h"

namespace quarvent::solver {

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

// One press of a plan: an arrow key, or the reset button (Key::Reset).
class Key {
 public:
  constexpr Key(Arrow arrow) : arrow_(arrow) {}  // NOLINT: every arrow is a key
  static const Key Reset;

  constexpr bool IsReset() const { return reset_; }
  // The arrow pressed; only for keys that are not the reset button.
  constexpr Arrow ArrowKey() const { return arrow_; }

  friend constexpr bool operator==(Key, Key) = default;

 private:
  constexpr Key() : reset_(true) {}

  Arrow arrow_ = Arrow::Down;
  bool reset_ = false;
};

inline constexpr Key Key::Reset{};

// The order in which searches try the arrows; it decides between walks of equal length,
// so the plans, and the buildings the generator proves with them, depend on it.
inline constexpr std::array<Arrow, 4> kSearchOrder = {Arrow::Up, Arrow::Down, Arrow::Left,
                                                      Arrow::Right};

// The cell next to p in the direction of an arrow key.
constexpr Point Neighbour(Point p, Arrow arrow) {
  const CellOffset step = StepOf(arrow);
  return {p.x + step.dx, p.y + step.dy};
}

constexpr bool OnBoard(Point p) { return quarvent::OnBoard(p.x, p.y); }

// The position of p in per-cell tables, in the board's storage order.
constexpr int CellIndex(Point p) { return p.x * BoardHeight + p.y; }

constexpr Cell At(const TMap& map, Point p) { return map(p.x, p.y); }

}  // namespace quarvent::solver
