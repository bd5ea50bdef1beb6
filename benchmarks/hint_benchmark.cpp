// How long the hint key's planning takes from the positions players reach: the 99th percentile.
//
// Positions come from random play through the rules (arrows, now and then the reset) on the
// built-in building and on generated ones. Prints the median and the 99th percentile and fails
// when the latter is above 20 ms: a hint must come at once, also in the escape phase.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "game/level.h"
#include "game/rules.h"
#include "generator/generator.h"
#include "solver/hint.h"
#include "solver/replay.h"

namespace {

constexpr double kLimitMs = 20.0;
constexpr int kPressesPerGame = 3000;

// Plays `level` at random and times a hint after every press that leaves input on.
void TimeHints(const quarvent::TMap& level, std::uint64_t seed, std::vector<double>& ms) {
  using namespace quarvent;
  const solver::HintPlanner planner;
  Game game;
  game.NewGame(level);
  std::mt19937_64 random(seed);
  for (int press = 0; press < kPressesPerGame; ++press) {
    if (!game.State().InputEnabled) game.NewGame(level);
    const auto start = std::chrono::steady_clock::now();
    const Hint hint = planner.Find(game.State());
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    // Mostly random steps; every so often the hint's own step, so the play gets
    // as far as the escape and the win, and a reset now and then.
    const std::uint64_t roll = random() % 20;
    if (roll == 0) {
      solver::Press(game, solver::Key::Reset);
    } else if (roll < 4) {
      if (hint.step == Hint::Step::Reset) solver::Press(game, solver::Key::Reset);
      for (const Arrow arrow : hint.keys) solver::Press(game, arrow);
    } else {
      solver::Press(game, kArrows[random() % 4]);
    }
  }
}

}  // namespace

int main() {
  std::vector<double> ms;
  TimeHints(quarvent::BuildLevel(), 1, ms);
  for (std::uint64_t seed = 0; seed < 10; ++seed) {
    const auto building = quarvent::generator::GenerateBuilding(seed);
    if (building) TimeHints(building->level, seed + 2, ms);
  }
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  const double p99 = ms[ms.size() * 99 / 100];
  const bool ok = p99 <= kLimitMs;
  std::printf(
      "Hints from %zu positions: median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms "
      "(limit %.0f ms at the 99th percentile): %s\n",
      ms.size(), median, p99, ms.back(), kLimitMs, ok ? "ok" : "TOO SLOW");
  return ok ? 0 : 1;
}
