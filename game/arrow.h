// The four arrow keys and the step each one makes on the board.
#pragma once

#include <array>

#include "game/board.h"

namespace quarvent {

// Listed in the order in which one key-polling tick takes presses made at the same moment.
enum class Arrow { Down, Right, Up, Left };

inline constexpr std::array<Arrow, 4> kArrows = {Arrow::Down, Arrow::Right, Arrow::Up, Arrow::Left};

// The step of each arrow, by the arrow's place in kArrows.
inline constexpr std::array<CellOffset, 4> kArrowSteps = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

constexpr CellOffset StepOf(Arrow arrow) { return kArrowSteps[static_cast<int>(arrow)]; }

// The arrow back: Down and Up, Right and Left are two apart.
constexpr Arrow Opposite(Arrow arrow) { return kArrows[(static_cast<int>(arrow) + 2) % 4]; }

}  // namespace quarvent
