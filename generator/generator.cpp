// Draws candidates from the seed's numbers until one proves winnable.
#include "generator/generator.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "game/building_number.h"
#include "generator/door_placement.h"
#include "generator/floor_plan.h"
#include "generator/proof.h"
#include "generator/random.h"

namespace quarvent::generator {
namespace {

// A single Random, seeded once, supplies every draw: the room count when none is given, then walls
// and doors for one candidate after another. A candidate that fails at walls, doors or proof is
// dropped, and the next goes on from where the number stream stands. Adding, removing or
// reordering a draw therefore changes which building a seed gives.
constexpr int kMostCandidates = 1000;

// Easy buildings have few doors, each room about two; the others as many as
// the rooms' walls give room for.
DoorRange DoorsFor(Difficulty difficulty, int rooms) {
  if (difficulty == Difficulty::Easy) return {rooms + 2, rooms + 2, rooms + 4};
  // 6 rooms aim at 12 to 14 doors, 14 rooms at 18 to 30.
  return {kFewestDoors, std::max(kFewestDoors, rooms + 4), std::max(14, 2 * rooms + 2)};
}

}  // namespace

BuildingRules RulesFor(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy:
      return {kFewestRooms, kFewestRooms + 1, kMostEscapeKeys};
    case Difficulty::Normal:
      break;
    case Difficulty::Hard:
      return {kMostRooms - 2, kMostRooms, std::size_t(EscapeSeconds(Difficulty::Hard))};
  }
  return {kFewestRooms, kMostRooms, kMostEscapeKeys};
}

std::optional<Building> GenerateBuilding(std::uint64_t seed, Difficulty difficulty,
                                         std::optional<int> rooms) {
  Random random(seed);
  const BuildingRules rules = RulesFor(difficulty);
  // A given count takes no draw, so a seed can give another building even for the count it would
  // have chosen itself.
  const int roomCount = rooms ? *rooms : random.Between(rules.fewestRooms, rules.mostRooms);
  // A given count may leave the difficulty's own range, but not these overall limits.
  if (roomCount < kFewestRooms || roomCount > kMostRooms) return std::nullopt;
  const DoorRange doors = DoorsFor(difficulty, roomCount);
  for (int candidate = 0; candidate < kMostCandidates; ++candidate) {
    const std::optional<TMap> walls = DrawRooms(random, roomCount);
    if (!walls) continue;
    const std::optional<TMap> level = PlaceDoors(random, *walls, roomCount, doors);
    if (!level) continue;
    std::optional<solver::Plan> plan = ProveBuilding(*level, rules.mostEscapeKeys);
    if (!plan) continue;
    return Building{*level, roomCount, std::move(*plan)};
  }
  return std::nullopt;
}

std::optional<std::uint64_t> ParseSeed(std::string_view text) { return ParseBuildingNumber(text); }

std::uint64_t FreshSeed() {
  std::random_device device;
  // The clock still varies the seed where random_device repeats its numbers.
  const std::uint64_t entropy =
      (std::uint64_t(device()) << 32) ^ device() ^
      std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  return Random(entropy).Below(1'000'000'000);
}

}  // namespace quarvent::generator
