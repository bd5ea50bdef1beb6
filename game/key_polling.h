// The moves that one key-polling tick makes of the arrow presses waiting for it.
#pragma once

#include <optional>

#include "game/arrow.h"

namespace quarvent {

// One key-polling tick with input enabled: `takeNext()` hands over the arrow of
// each press this tick moves (see ArrowPresses), and each moves the player once,
// from where the previous move and its slide left them. The next press is asked
// for only once the previous move is over, so a press made while that move's
// message was open still moves in this tick. Once a win in this tick has turned
// input off, no more moves. The game is a template parameter so that this
// header, which the rules' own source includes, does not include the rules.
template <typename Rules, typename TakeNext>
void MoveByArrowPresses(Rules& game, TakeNext&& takeNext) {
  const auto& s = game.State();
  while (game.TakesMoves()) {
    const std::optional<Arrow> arrow = takeNext();
    if (!arrow) return;
    const CellOffset step = StepOf(*arrow);
    game.MovePlayer(s.PlayerX + step.dx, s.PlayerY + step.dy);
  }
}

}  // namespace quarvent
