// A silent presentation for the rules, and the plan's keys pressed one after the other.
#include "devtools/solver/replay.h"

#include "game/rules.h"

namespace quarvent::solver {
namespace {

class Silent : public Presentation {
 public:
  void PlaySound(std::string_view, SoundWait) override {}
  void StopSound(SoundWait) override {}
  void ShowMessage(std::string_view) override {}
  void Show(Shown) override {}
  void SetTimerEnabled(GameTimer, bool) override {}
};

}  // namespace

bool PlanWins(const TMap& level, const Plan& plan) {
  Silent silent;
  Game game(silent);
  game.NewGame(level);
  const GameState& s = game.State();
  for (std::size_t i = 0; i < plan.keys.size(); ++i) {
    if (!s.InputEnabled) return false;  // won or lost before the last key
    // The escape phase must begin exactly where the plan says: keys before it
    // do not race the countdown, keys after it do.
    if (s.EscapePhase != (i >= plan.escapeBegins)) return false;
    const Key key = plan.keys[i];
    if (key == Key::Reset) {
      game.ResetDoors();
    } else {
      const Point to = Neighbour({s.PlayerX, s.PlayerY}, key);
      game.MovePlayer(to.x, to.y);
    }
  }
  return s.EscapePhase && !s.InputEnabled;
}

}  // namespace quarvent::solver
