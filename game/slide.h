// The slide: the one rule by which a single press carries the player over several cells.
#pragma once

#include "game/arrow.h"
#include "game/board.h"

namespace quarvent {

// A press moves the player one cell in its arrow's direction. A cell whose
// level (template) cell is not plain floor (a door cell, a trigger cell, or a
// cell the map tools changed) carries them on in the same direction, so a door
// and the trigger row are crossed in one press. `enter(x, y)` tries to enter
// the next cell, doing whatever entering it does, and returns whether the
// player now stands on it; the slide ends at the first cell not entered, or on
// a cell that is floor in `level`. The rules play a slide on the live board;
// the solver plans with it on the level alone.
template <typename Enter>
void Slide(const TMap& level, int x, int y, Arrow arrow, Enter&& enter) {
  const CellOffset step = StepOf(arrow);
  do {
    x += step.dx;
    y += step.dy;
    if (!enter(x, y)) return;
  } while (level(x, y) != cellFloor);
}

}  // namespace quarvent
