// New buildings from a seed: drawn, given doors and proven winnable before anyone sees them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/board.h"
#include "game/difficulty.h"
#include "solver/plan.h"

namespace quarvent::generator {

struct Building {
  TMap level;
  int rooms = 0;
  solver::Plan plan;  // the proof: a plan that wins it
};

// What a difficulty's buildings are made of.
struct BuildingRules {
  int fewestRooms = 0;
  int mostRooms = 0;
  // The most keys the proving plan may need once the escape has begun: about
  // a third of the presses the countdown leaves time for, at three a second.
  std::size_t mostEscapeKeys = 0;
};
BuildingRules RulesFor(Difficulty difficulty);

// The building of a seed at a difficulty: the same seed, difficulty (and room
// count) give the same building on every machine; the normal difficulty gives
// the buildings that numbers have always given. Without `rooms` the seed
// chooses how many, within the difficulty's range. Candidates are drawn one
// after the other from the seed's numbers until one is proven; nothing only if
// none of the first thousand is (no seed has come near that).
std::optional<Building> GenerateBuilding(std::uint64_t seed,
                                         Difficulty difficulty = Difficulty::Normal,
                                         std::optional<int> rooms = {});

// A seed written in decimal digits only, 0 to 2^64 - 1; nothing for any other text.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

// A seed for a building nobody asked for by number; below a billion, so it
// stays short enough to pass on.
std::uint64_t FreshSeed();

}  // namespace quarvent::generator
