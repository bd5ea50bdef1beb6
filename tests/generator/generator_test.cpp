// Generated buildings: each one playable, proven by its plan through the rules, and each seed its
// own.
#include "generator/generator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/level.h"
#include "game/level_check.h"
#include "generator/floor_plan.h"
#include "generator/proof.h"
#include "solver/door_graph.h"
#include "solver/door_trail.h"
#include "tests/solver/plan_replay.h"

namespace quarvent::generator {
namespace {

using solver::Point;

// The regions inside the building: its rooms.
std::set<int> Rooms(const solver::DoorGraph& graph) {
  std::set<int> rooms;
  for (int x = kBuildingLeft + 1; x < kBuildingRight; ++x)
    for (int y = kBuildingTop + 1; y < kBuildingBottom; ++y)
      if (graph.RegionAt({x, y}) >= 0) rooms.insert(graph.RegionAt({x, y}));
  return rooms;
}

void ExpectPlayableAndProven(const Building& building, Difficulty difficulty = Difficulty::Normal) {
  const TMap& level = building.level;
  EXPECT_TRUE(CheckLevel(level).empty());
  // As a file would bring it: written and read back, it is the same building.
  const LevelReading reread = ReadLevel(WriteLevelDrawing(level));
  ASSERT_TRUE(reread.level);
  EXPECT_EQ(*reread.level, level);

  const TMap builtIn = BuildLevel();
  for (int x = 0; x < BoardWidth; ++x) {
    for (int y = 0; y < BoardHeight; ++y) {
      if (!InBuilding(x, y)) {
        ASSERT_EQ(level(x, y), builtIn(x, y)) << "outside the building at " << x << "," << y;
      } else if (x == kBuildingLeft || x == kBuildingRight || y == kBuildingTop ||
                 y == kBuildingBottom) {
        ASSERT_TRUE(level(x, y) == cellWall || level(x, y) == cellOpenDoor) << x << "," << y;
      } else {
        ASSERT_TRUE(level(x, y) == cellWall || level(x, y) == cellOpenDoor ||
                    level(x, y) == cellFloor)
            << x << "," << y;
      }
    }
  }

  const solver::DoorGraph graph = solver::BuildDoorGraph(level);
  EXPECT_TRUE(graph.uncrossableDoors.empty());
  EXPECT_EQ(solver::CheckTrail(graph), solver::TrailVerdict::Exists);  // one group of doors
  const BuildingRules rules = RulesFor(difficulty);
  if (difficulty != Difficulty::Easy) {
    EXPECT_GE(graph.doors.size(), 12u);
  }
  const std::vector<int> degrees = graph.Degrees();
  const std::set<int> rooms = Rooms(graph);
  EXPECT_EQ(int(rooms.size()), building.rooms);
  EXPECT_GE(building.rooms, rules.fewestRooms);
  EXPECT_LE(building.rooms, rules.mostRooms);
  for (const int room : rooms) EXPECT_GT(degrees[room], 0) << "a room without a door";
  for (const solver::Door& door : graph.doors) {
    EXPECT_NE(door.regions[0], door.regions[1]);
    const bool ringOrRoom = [&] {
      for (const int r : door.regions)
        if (r != graph.RegionAt({0, 0}) && !rooms.contains(r)) return false;
      return true;
    }();
    EXPECT_TRUE(ringOrRoom);
  }
  int odd = 0;
  for (const int degree : degrees) odd += degree % 2;
  EXPECT_TRUE(odd == 0 || odd == 2) << odd << " odd regions";

  // The plan, pressed key by key from a new game on the building, wins it,
  // closing every door exactly once before the escape and leaving the
  // countdown a wide margin.
  const solver::Plan& plan = building.plan;
  const solver::Replay replay = solver::ReplayPlan(level, plan);
  EXPECT_TRUE(replay.won);
  EXPECT_TRUE(replay.inputOnBeforeEachKey);
  EXPECT_TRUE(replay.resetOnlyOnceTrapped);
  ASSERT_TRUE(replay.keysBeforeEscape);
  EXPECT_EQ(*replay.keysBeforeEscape, plan.escapeBegins);
  for (const auto& [cell, count] : replay.closings) {
    EXPECT_EQ(count, 1) << "door cell " << cell.first << "," << cell.second;
  }
  EXPECT_LE(plan.keys.size() - *replay.keysBeforeEscape, rules.mostEscapeKeys);
}

// A thousand seeds in shards that ctest runs side by side.
constexpr int kShards = 8;
constexpr int kSeedsPerShard = 125;

class ThousandSeeds : public ::testing::TestWithParam<int> {};

TEST_P(ThousandSeeds, EveryBuildingIsPlayableAndItsPlanWins) {
  for (int i = 0; i < kSeedsPerShard; ++i) {
    const std::uint64_t seed = std::uint64_t(GetParam() * kSeedsPerShard + i);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::optional<Building> building = GenerateBuilding(seed);
    ASSERT_TRUE(building);
    ExpectPlayableAndProven(*building);
    if (HasFailure()) break;  // one seed's faults are enough to read
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, ThousandSeeds, ::testing::Range(0, kShards));

// Each difficulty's rooms, doors and escape keys, over many numbers, each
// building proven; the steps grow from one difficulty to the next.
TEST(GenerateBuilding, DifficultiesGiveTheirRoomsDoorsAndTime) {
  struct Row {
    Difficulty difficulty;
    int fewestRooms, mostRooms;
    std::size_t fewestDoors, mostDoors;
    std::size_t mostEscapeKeys;
    int seconds;
  };
  const Row rows[] = {
      {Difficulty::Easy, 6, 7, 8, 16, 60, 90},
      {Difficulty::Normal, 6, 14, 12, 32, 60, 60},
      {Difficulty::Hard, 12, 14, 16, 32, 45, 45},
  };
  constexpr std::uint64_t kSeeds = 60;
  double meanDoors[3] = {};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(DifficultyName(row.difficulty)));
    const BuildingRules rules = RulesFor(row.difficulty);
    EXPECT_EQ(rules.fewestRooms, row.fewestRooms);
    EXPECT_EQ(rules.mostRooms, row.mostRooms);
    EXPECT_EQ(rules.mostEscapeKeys, row.mostEscapeKeys);
    EXPECT_EQ(EscapeSeconds(row.difficulty), row.seconds);
    std::set<int> roomCounts;
    for (std::uint64_t seed = 500; seed < 500 + kSeeds; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      const std::optional<Building> building = GenerateBuilding(seed, row.difficulty);
      ASSERT_TRUE(building);
      ExpectPlayableAndProven(*building, row.difficulty);
      const std::size_t doors = solver::BuildDoorGraph(building->level).doors.size();
      EXPECT_GE(doors, row.fewestDoors);
      EXPECT_LE(doors, row.mostDoors);
      meanDoors[int(row.difficulty)] += double(doors) / kSeeds;
      roomCounts.insert(building->rooms);
      if (HasFailure()) return;
    }
    EXPECT_EQ(*roomCounts.begin(), row.fewestRooms);
    EXPECT_EQ(*roomCounts.rbegin(), row.mostRooms);
  }
  // Easy buildings have about half the doors of the others; hard ones the most.
  EXPECT_LT(meanDoors[0] + 6, meanDoors[1]);
  EXPECT_LT(meanDoors[1] + 2, meanDoors[2]);
  // The normal difficulty is the buildings numbers always gave.
  EXPECT_EQ(GenerateBuilding(7, Difficulty::Normal)->level, GenerateBuilding(7)->level);
  EXPECT_NE(GenerateBuilding(7, Difficulty::Easy)->level, GenerateBuilding(7)->level);
}

TEST(GenerateBuilding, HasAsManyRoomsAsAskedFor) {
  for (int rooms = kFewestRooms; rooms <= kMostRooms; ++rooms) {
    for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{99},
                                     std::numeric_limits<std::uint64_t>::max()}) {
      SCOPED_TRACE("rooms " + std::to_string(rooms) + " seed " + std::to_string(seed));
      const std::optional<Building> building = GenerateBuilding(seed, Difficulty::Normal, rooms);
      ASSERT_TRUE(building);
      EXPECT_EQ(building->rooms, rooms);
      EXPECT_EQ(int(Rooms(solver::BuildDoorGraph(building->level)).size()), rooms);
    }
  }
  EXPECT_FALSE(GenerateBuilding(1, Difficulty::Normal, kFewestRooms - 1));
  EXPECT_FALSE(GenerateBuilding(1, Difficulty::Normal, kMostRooms + 1));
}

// One seed's building, as quarvent-generate printed it when it was made: any
// change to the numbers or to how they are used shows here.
TEST(GenerateBuilding, SeedSevenIsTheBuildingOnFile) {
  std::ifstream file(QUARVENT_PINNED_BUILDING, std::ios::binary);
  ASSERT_TRUE(file) << QUARVENT_PINNED_BUILDING;
  std::ostringstream drawing;
  drawing << file.rdbuf();
  const std::optional<Building> building = GenerateBuilding(7);
  ASSERT_TRUE(building);
  EXPECT_EQ(WriteLevelDrawing(building->level), drawing.str());
  const std::optional<Building> again = GenerateBuilding(7);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->level, building->level);
}

// Different seeds give different walls, not one plan with its doors moved,
// and different numbers of rooms and different odd rooms.
TEST(GenerateBuilding, SeedsDifferInWallsRoomsAndOddRegions) {
  std::set<std::vector<bool>> wallLayouts;
  std::set<int> roomCounts;
  std::set<std::vector<std::pair<int, int>>> oddRegions;  // by their first cells
  constexpr int kSeeds = 40;
  for (std::uint64_t seed = 1000; seed < 1000 + kSeeds; ++seed) {
    const std::optional<Building> building = GenerateBuilding(seed);
    ASSERT_TRUE(building);
    std::vector<bool> walls;
    for (const Cell cell : building->level.Cells())
      walls.push_back(cell == cellWall || cell == cellOpenDoor);
    wallLayouts.insert(walls);
    roomCounts.insert(building->rooms);
    const solver::DoorGraph graph = solver::BuildDoorGraph(building->level);
    std::vector<std::pair<int, int>> odd;
    const std::vector<int> degrees = graph.Degrees();
    for (int r = 0; r < graph.RegionCount(); ++r)
      if (degrees[r] % 2 != 0)
        odd.push_back({graph.regionFirstCells[r].x, graph.regionFirstCells[r].y});
    oddRegions.insert(odd);
  }
  EXPECT_EQ(wallLayouts.size(), std::size_t(kSeeds));
  EXPECT_GE(roomCounts.size(), 6u);
  EXPECT_GE(oddRegions.size(), 20u);
  EXPECT_TRUE(oddRegions.contains({}));  // some buildings have no odd region at all
}

TEST(ParseSeed, TakesDecimalDigitsUpToTheLargest64BitNumber) {
  struct Case {
    const char* text;
    std::optional<std::uint64_t> seed;
  };
  const Case cases[] = {
      {"0", 0},
      {"1234567", 1234567},
      {"007", 7},
      {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
      {"18446744073709551616", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"12a", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSeed(c.text), c.seed) << '"' << c.text << '"';
}

TEST(FreshSeed, IsShortEnoughToPassOn) {
  for (int i = 0; i < 20; ++i) EXPECT_LT(FreshSeed(), 1'000'000'000u);
}

}  // namespace
}  // namespace quarvent::generator
