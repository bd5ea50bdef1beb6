// Plays a solver's plan key by key through the rules from a new game, watching the board between
// keys.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/rules.h"
#include "solver/plan.h"
#include "solver/replay.h"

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

inline Replay ReplayPlan(const TMap& level, const Plan& plan) {
  Game game;
  game.NewGame(level);
  GameState& s = game.State();

  Replay replay;
  // The door cells and their counts side by side: cheap to visit after every key.
  std::vector<std::pair<int, int>> doorCells;
  for (int x = 0; x < BoardWidth; ++x)
    for (int y = 0; y < BoardHeight; ++y)
      if (level(x, y) == cellOpenDoor) doorCells.push_back({x, y});
  std::vector<int> counts(doorCells.size(), 0);
  std::vector<Cell> before(doorCells.size());
  for (std::size_t i = 0; i < plan.keys.size(); ++i) {
    replay.inputOnBeforeEachKey &= s.InputEnabled;
    for (std::size_t d = 0; d < doorCells.size(); ++d) {
      before[d] = s.LiveMap(doorCells[d].first, doorCells[d].second);
    }
    Press(game, plan.keys[i]);
    if (replay.keysBeforeEscape) continue;
    if (plan.keys[i] == Key::Reset) {
      replay.resetOnlyOnceTrapped &=
          s.LiveMap(kLevelDoorFirstColumn, kLevelDoorRow) == cellLevelDoor;
      std::fill(counts.begin(), counts.end(), 0);
    }
    for (std::size_t d = 0; d < doorCells.size(); ++d) {
      const auto [x, y] = doorCells[d];
      counts[d] += before[d] == cellOpenDoor && s.LiveMap(x, y) == cellClosedDoor ? 1 : 0;
    }
    if (s.EscapePhase) replay.keysBeforeEscape = i + 1;
  }
  for (std::size_t d = 0; d < doorCells.size(); ++d) replay.closings[doorCells[d]] = counts[d];
  replay.won = !s.InputEnabled && s.EscapePhase;
  return replay;
}

}  // namespace quarvent::solver
