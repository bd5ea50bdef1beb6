// The plan's keys pressed one after the other through the rules, without a window.
#include "solver/replay.h"

#include "game/rules.h"
#include "game/silent_presentation.h"

namespace quarvent::solver {

void Press(Game& game, Key key) {
  const GameState& s = game.State();
  if (key.IsReset()) {
    game.ResetDoors();
  } else {
    const Point to = Neighbour({s.PlayerX, s.PlayerY}, key.ArrowKey());
    game.MovePlayer(to.x, to.y);
  }
}

bool PlanWins(const TMap& level, const Plan& plan) {
  SilentPresentation silent;
  Game game(silent);
  game.NewGame(level);
  const GameState& s = game.State();
  for (std::size_t i = 0; i < plan.keys.size(); ++i) {
    if (!s.InputEnabled) return false;  // won or lost before the last key
    // The escape phase must begin exactly where the plan says: keys before it
    // do not race the countdown, keys after it do.
    if (s.EscapePhase != (i >= plan.escapeBegins)) return false;
    Press(game, plan.keys[i]);
  }
  return s.EscapePhase && !s.InputEnabled;
}

}  // namespace quarvent::solver
