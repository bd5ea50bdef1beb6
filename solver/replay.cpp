// The plan's keys pressed one after the other through the rules, without a window.
#include "solver/replay.h"

#include "game/rules.h"

namespace quarvent::solver {

Move MoveOf(Key key) { return key.IsReset() ? Move::PressReset() : Move::StepTo(key.ArrowKey()); }

// Without a window no message is read, so the level door opens as soon as
// the escape phase begins.
void Press(Game& game, Key key) {
  const bool escaping = game.State().EscapePhase;
  game.Apply(MoveOf(key), 0);
  if (!escaping && game.State().EscapePhase) game.OpenLevelDoor();
}

bool PlanWins(const TMap& level, const Plan& plan) {
  Game game;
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
