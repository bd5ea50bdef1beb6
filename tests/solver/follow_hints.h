// Plays a building by the hint key alone: each hint's walk or reset, until the game ends.
#pragma once

#include "game/rules.h"
#include "solver/hint.h"
#include "solver/replay.h"

namespace quarvent::solver {

struct HintedGame {
  bool won = false;
  int hints = 0;            // hints asked for until the win
  int resets = 0;           // resets pressed on the hints' word
  int resetsPromised = -1;  // what the first hint said the win would take
};

// From the new game, asks for a hint and does what it says, again and again.
// Gives up after `maxHints` hints, so a hint that leads round in circles fails.
inline HintedGame FollowHints(const TMap& level, int maxHints = 200) {
  HintPlanner planner;
  Game game;
  game.NewGame(level);
  HintedGame played;
  const GameState& s = game.State();
  while (s.InputEnabled && played.hints < maxHints) {
    const Hint hint = planner.Find(s);
    if (hint.step == Hint::Step::None) break;
    ++played.hints;
    if (played.resetsPromised < 0) played.resetsPromised = hint.resetsToWin;
    if (hint.step == Hint::Step::Reset) {
      ++played.resets;
      Press(game, Key::Reset);
    }
    for (const Arrow arrow : hint.keys) Press(game, arrow);
  }
  played.won = s.EscapePhase && !s.InputEnabled;
  return played;
}

}  // namespace quarvent::solver
