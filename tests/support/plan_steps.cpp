// Prints the solver's winning plan for the built-in building or a generated one, one key a
// line, with where the player stands after it and what the window shows meanwhile:
//   <key> <x> <y> [message] [door]
// key: Up, Down, Left, Right (xdotool's names) or Reset; "message" when the key opens the
// game's messages (the trap, the escape), "door" when it closes a door.
// Usage: plan_steps [--random N]
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "game/level.h"
#include "game/rules.h"
#include "generator/generator.h"
#include "solver/plan.h"
#include "solver/replay.h"

namespace {

const char* KeyName(const quarvent::solver::Key& key) {
  using quarvent::Arrow;
  if (key.IsReset()) return "Reset";
  switch (key.ArrowKey()) {
    case Arrow::Up:
      return "Up";
    case Arrow::Down:
      return "Down";
    case Arrow::Left:
      return "Left";
    case Arrow::Right:
      return "Right";
  }
  return "?";
}

// The moments that open the game's messages.
struct MessageMoments : quarvent::RuleEvents {
  bool opened = false;
  void TrapSprung() override { opened = true; }
  void EscapeStarted() override { opened = true; }
};

int ClosedDoors(const quarvent::GameState& s) {
  int closed = 0;
  for (const quarvent::Cell cell : s.LiveMap.Cells()) closed += cell == quarvent::cellClosedDoor;
  return closed;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quarvent;
  TMap level = BuildLevel();
  const bool random = (argc == 3 || argc == 5) && std::string(argv[1]) == "--random";
  const std::optional<Difficulty> difficulty = argc == 5 && std::string(argv[3]) == "--difficulty"
                                                   ? ParseDifficulty(argv[4])
                                                   : std::optional(Difficulty::Normal);
  if (random && difficulty) {
    const auto building =
        generator::GenerateBuilding(std::strtoull(argv[2], nullptr, 10), *difficulty);
    if (!building) return 1;
    level = building->level;
  } else if (argc != 1) {
    std::fputs("usage: plan_steps [--random N [--difficulty easy|normal|hard]]\n", stderr);
    return 2;
  }
  const solver::Solution solution = solver::Solve(level, {16, 46});
  if (!solution.plan) return 1;

  MessageMoments moments;
  Game game(moments);
  game.NewGame(level);
  const GameState& s = game.State();
  for (const solver::Key& key : solution.plan->keys) {
    const int closedBefore = ClosedDoors(s);
    moments.opened = false;
    solver::Press(game, key);
    std::printf("%s %d %d%s%s\n", KeyName(key), s.PlayerX, s.PlayerY,
                moments.opened ? " message" : "", ClosedDoors(s) > closedBefore ? " door" : "");
  }
  return 0;
}
