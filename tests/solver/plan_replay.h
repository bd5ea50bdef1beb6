// Plays a solver's plan key by key through the rules from a new game, watching the board between
// keys.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <utility>

#include "devtools/solver/plan.h"
#include "game/rules.h"
#include "tests/support/recording_presentation.h"

namespace quarvent::solver {

using CellCounts = std::map<std::pair<int, int>, int>;

// What watching the board between the keys of a plan showed.
struct Replay {
  bool won = false;  // input off after the last key, in the escape phase
  bool inputOnBeforeEachKey = true;
  bool resetOnlyOnceTrapped = true;  // the reset button shows from the trap on
  std::optional<std::size_t> keysBeforeEscape;
  // For each template door cell: how often it closed after the last reset
  // before the escape phase began.
  CellCounts closings;
};

inline void Press(Game& game, Key key) {
  const GameState& s = game.State();
  if (key == Key::Reset) {
    game.ResetDoors();
  } else {
    const Point to = Neighbour({s.PlayerX, s.PlayerY}, key);
    game.MovePlayer(to.x, to.y);
  }
}

inline Replay ReplayPlan(const TMap& level, const Plan& plan) {
  ::quarvent::testing::RecordingPresentation presentation;
  Game game{presentation};
  game.NewGame(level);
  GameState& s = game.State();

  Replay replay;
  for (int x = 0; x < BoardWidth; ++x)
    for (int y = 0; y < BoardHeight; ++y)
      if (level(x, y) == cellOpenDoor) replay.closings[{x, y}] = 0;
  for (std::size_t i = 0; i < plan.keys.size(); ++i) {
    replay.inputOnBeforeEachKey &= s.InputEnabled;
    const TMap before = s.LiveMap;
    Press(game, plan.keys[i]);
    if (replay.keysBeforeEscape) continue;
    if (plan.keys[i] == Key::Reset) {
      replay.resetOnlyOnceTrapped &=
          s.LiveMap(kLevelDoorFirstColumn, kLevelDoorRow) == cellLevelDoor;
      for (auto& [cell, count] : replay.closings) count = 0;
    }
    for (auto& [cell, count] : replay.closings) {
      const auto [x, y] = cell;
      count += before(x, y) == cellOpenDoor && s.LiveMap(x, y) == cellClosedDoor ? 1 : 0;
    }
    if (s.EscapePhase) replay.keysBeforeEscape = i + 1;
  }
  replay.won = !s.InputEnabled && s.EscapePhase;
  return replay;
}

}  // namespace quarvent::solver
