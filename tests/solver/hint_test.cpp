// The hint against a search of every position of a small building by the rules themselves.
#include "solver/hint.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/level.h"
#include "game/level_drawing.h"
#include "solver/replay.h"
#include "tests/solver/edited_levels.h"
#include "tests/solver/follow_hints.h"

namespace quarvent::solver {
namespace {

// Four rooms and five doors: the outside (O), a left room (A), and two right
// rooms, top (B) and bottom (C). A and C have three doors each, so every trail
// through all doors runs between them; the first walk from O to A closes a
// door, the way out from A or C is shut: the win takes resets, and some
// positions (in B with both its doors closed) take two before the escape.
constexpr std::array<std::string_view, BoardHeight> kSmallBuilding = {
    "##################################", "##################################",
    "##################################", "##################################",
    "##################################", "##################################",
    "##################################", "##################################",
    "##################################", "##################################",
    "##################################", "##################################",
    "##################################", "##################################",
    "##################################", "##################################",
    "##################################", "##################################",
    "##################################", "##################################",
    "##################################", "##################################",
    "##################################",  // 22
    "#########.......D.........########", "#########.......D.........########",
    "#########.......D.........########", "#########.......#.........########",
    "#########.......####DDD###########", "#########.......#.........########",
    "#########.......D.........########", "#########.......D.........########",
    "#########.......D.........########",  // 31
    "###########DDD#######DDD##########", "#########.................########",
    "#########.................########",  // 34
    "##############TTTTTT##############", "#############........#############",
    "#############........#############", "#############........#############",
    "#############........#############", "#############........#############",
    "#############........#############", "#############........#############",
    "#############........#############", "#############........#############",
    "#############........#############", "#############........#############",
    "#############........#############", "#############EEEEEEEE#############",
    "#############........#############",
};

TMap SmallBuilding() {
  std::string text;
  for (const std::string_view row : kSmallBuilding) (text += row) += '\n';
  std::vector<DrawingProblem> problems;
  return ParseLevelDrawing(text, problems).value_or(TMap{});
}

enum class Phase : std::uint8_t { BeforeTrap, Trapped, Escape, Won };

// A position as the rules leave it between presses: where the player stands,
// which door cells are closed, and how far the game has come.
struct Position {
  int x = 0;
  int y = 0;
  std::uint32_t closed = 0;  // a bit for each door cell, in board order
  Phase phase = Phase::BeforeTrap;
  std::uint64_t Key() const {
    return std::uint64_t(x) | std::uint64_t(y) << 6 | std::uint64_t(phase) << 12 |
           std::uint64_t(closed) << 16;
  }
};

// Every position the rules can reach from the new game, and for each the
// fewest resets to the win, found without the solver: a breadth-first search
// over the presses (an arrow costs nothing, the reset one), run backwards from
// the wins.
class BruteForce {
 public:
  explicit BruteForce(const TMap& level) : level_(level) {
    for (int x = 0; x < BoardWidth; ++x) {
      for (int y = 0; y < BoardHeight; ++y) {
        if (level(x, y) == cellOpenDoor) doorCells_.push_back({x, y});
      }
    }
    game_.NewGame(level);
    Explore(Save());
  }

  const std::vector<Position>& Positions() const { return positions_; }
  // The fewest resets from a position to the win; -1 when it cannot be won.
  int ResetsToWin(const Position& p) const { return resets_[ids_.at(p.Key())]; }
  bool Known(const Position& p) const { return ids_.count(p.Key()) != 0; }

  // Sets the rules' state to the position.
  Game& Load(const Position& p) {
    GameState& s = game_.State();
    s.LiveMap = level_;
    for (std::size_t i = 0; i < doorCells_.size(); ++i) {
      if (p.closed >> i & 1u) s.LiveMap(doorCells_[i].x, doorCells_[i].y) = cellClosedDoor;
    }
    const Cell row = p.phase == Phase::BeforeTrap ? cellTrigger
                     : p.phase == Phase::Trapped  ? cellLevelDoor
                                                  : cellFloor;
    for (int x = kLevelDoorFirstColumn; x <= kLevelDoorLastColumn; ++x) {
      s.LiveMap(x, kLevelDoorRow) = row;
    }
    s.LiveMap(p.x, p.y) = cellPlayer;
    s.PlayerX = p.x;
    s.PlayerY = p.y;
    s.EscapePhase = p.phase == Phase::Escape;
    s.ResetButtonShown = p.phase != Phase::BeforeTrap;
    s.InputEnabled = true;
    return game_;
  }

  Position Save() const {
    const GameState& s = game_.State();
    Position p{s.PlayerX, s.PlayerY, 0, Phase::BeforeTrap};
    for (std::size_t i = 0; i < doorCells_.size(); ++i) {
      if (s.LiveMap(doorCells_[i].x, doorCells_[i].y) == cellClosedDoor) p.closed |= 1u << i;
    }
    p.phase = !s.InputEnabled      ? Phase::Won
              : s.EscapePhase      ? Phase::Escape
              : s.ResetButtonShown ? Phase::Trapped
                                   : Phase::BeforeTrap;
    if (p.phase == Phase::Won) p = Position{0, 0, 0, Phase::Won};  // one goal for all wins
    return p;
  }

 private:
  void Explore(const Position& start) {
    Add(start);
    std::vector<std::vector<std::pair<int, int>>> back;  // (from, resets) by target
    for (std::size_t i = 0; i < positions_.size(); ++i) {
      const Position from = positions_[i];
      if (from.phase == Phase::Won) continue;
      for (int press = 0; press < 5; ++press) {
        Game& game = Load(from);
        if (press < 4) {
          Press(game, kArrows[press]);
        } else if (from.phase != Phase::BeforeTrap) {
          Press(game, Key::Reset);
        }
        const int to = Add(Save());
        back.resize(positions_.size());
        back[to].push_back({int(i), press == 4 ? 1 : 0});
      }
    }
    // Backwards from the win, cheapest first (0-1 breadth-first search).
    resets_.assign(positions_.size(), -1);
    std::deque<std::pair<int, int>> queue;
    const int won = ids_.count(Position{0, 0, 0, Phase::Won}.Key())
                        ? ids_.at(Position{0, 0, 0, Phase::Won}.Key())
                        : -1;
    if (won >= 0) queue.push_back({won, 0});
    std::vector<int> best(positions_.size(), 1 << 20);
    if (won >= 0) best[won] = 0;
    while (!queue.empty()) {
      const auto [at, cost] = queue.front();
      queue.pop_front();
      if (cost > best[at] || resets_[at] >= 0) continue;
      resets_[at] = cost;
      for (const auto& [from, step] : back[at]) {
        if (cost + step < best[from]) {
          best[from] = cost + step;
          step == 0 ? queue.push_front({from, cost}) : queue.push_back({from, cost + 1});
        }
      }
    }
  }

  int Add(const Position& p) {
    const auto [it, added] = ids_.try_emplace(p.Key(), int(positions_.size()));
    if (added) positions_.push_back(p);
    return it->second;
  }

  TMap level_;
  Game game_;
  std::vector<Point> doorCells_;
  std::vector<Position> positions_;
  std::unordered_map<std::uint64_t, int> ids_;
  std::vector<int> resets_;
};

// The small building is what the proof below needs: winnable, with positions
// of every kind.
TEST(HintSmallBuilding, IsDrawnAsMeant) {
  const TMap level = SmallBuilding();
  EXPECT_EQ(level(16, 46), cellFloor);
  EXPECT_EQ(level(16, 24), cellOpenDoor);
  EXPECT_EQ(level(16, 35), cellTrigger);
}

// For every position the rules can reach in the small building: the hint
// promises exactly the fewest resets that the search finds, and its step keeps
// to such a way: after the step the rest of the way needs the promised resets
// less the one just pressed.
TEST(Hint, TakesTheWayWithTheFewestResetsFromEveryReachablePosition) {
  const TMap level = SmallBuilding();
  BruteForce search(level);
  HintPlanner planner;
  std::map<std::string, int> kinds;
  for (const Position& p : search.Positions()) {
    if (p.phase == Phase::Won) continue;
    const int resets = search.ResetsToWin(p);
    Game& game = search.Load(p);
    const Hint hint = planner.Find(game.State());
    ASSERT_EQ(hint.resetsToWin, resets) << p.x << "," << p.y << " closed " << p.closed;
    if (resets < 0) {
      EXPECT_EQ(hint.step, Hint::Step::None);
      continue;
    }
    ASSERT_NE(hint.step, Hint::Step::None);
    const bool reset = hint.step == Hint::Step::Reset;
    if (reset) Press(game, Key::Reset);
    for (const Arrow arrow : hint.keys) Press(game, arrow);
    const Position after = search.Save();
    ASSERT_TRUE(search.Known(after));
    EXPECT_EQ(search.ResetsToWin(after), resets - (reset ? 1 : 0))
        << p.x << "," << p.y << " closed " << p.closed;
    EXPECT_TRUE(reset || after.Key() != p.Key()) << "a walk that goes nowhere";
    // The kinds of position the search met, as the hint saw them.
    const char* kind = p.phase == Phase::BeforeTrap ? "before the trap"
                       : p.phase == Phase::Escape   ? (reset ? "escape, shut in" : "escape")
                       : p.closed == 0              ? "trapped, every door open"
                       : reset                      ? "trapped, reset next"
                                                    : "trapped, walking on";
    ++kinds[kind];
  }
  for (const char* kind : {"before the trap", "trapped, every door open", "trapped, reset next",
                           "trapped, walking on", "escape", "escape, shut in"}) {
    EXPECT_GT(kinds[kind], 0) << kind;
  }
}

// Named positions of the small building: the fresh game, mid-walk with the
// way on still open, mid-walk where only a reset helps, and the escape.
struct PositionCase {
  const char* what;
  Position position;
  Hint::Step step;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.what; }

// The bits of the door cells from `first` to `last` (a door's cells).
std::uint32_t Closed(Point first, Point last) {
  const TMap level = SmallBuilding();
  std::uint32_t bits = 0;
  int bit = 0;
  for (int x = 0; x < BoardWidth; ++x) {
    for (int y = 0; y < BoardHeight; ++y) {
      if (level(x, y) != cellOpenDoor) continue;
      if (x >= first.x && x <= last.x && y >= first.y && y <= last.y) bits |= 1u << bit;
      ++bit;
    }
  }
  return bits;
}

const std::uint32_t kOA = Closed({11, 32}, {13, 32});
const std::uint32_t kAB = Closed({16, 23}, {16, 25});
const std::uint32_t kEveryDoor = Closed({0, 0}, {BoardWidth - 1, BoardHeight - 1});

const PositionCase kPositions[] = {
    {"fresh game", {16, 46, 0, Phase::BeforeTrap}, Hint::Step::Walk},
    // In A after the first door: a trail through every door begins here, so
    // the reset comes first.
    {"mid-walk, reset next", {12, 31, kOA, Phase::Trapped}, Hint::Step::Reset},
    // In B after the reset and the door from A: the open doors still form a
    // trail from here.
    {"mid-walk, walking on", {17, 24, kAB, Phase::Trapped}, Hint::Step::Walk},
    // The escape begins in A or C, shut in; after a reset and the door to O.
    {"escape, way out open", {12, 33, kOA, Phase::Escape}, Hint::Step::Walk},
    {"escape, shut in A", {12, 30, kEveryDoor, Phase::Escape}, Hint::Step::Reset},
};

class HintPositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(HintPositionTest, AgreesWithTheSearch) {
  const PositionCase& c = GetParam();
  const TMap level = SmallBuilding();
  BruteForce search(level);
  ASSERT_TRUE(search.Known(c.position));
  HintPlanner planner;
  const Hint hint = planner.Find(search.Load(c.position).State());
  EXPECT_EQ(hint.step, c.step);
  EXPECT_EQ(hint.resetsToWin, search.ResetsToWin(c.position));
  EXPECT_FALSE(hint.mark.empty());
}

INSTANTIATE_TEST_SUITE_P(Positions, HintPositionTest, ::testing::ValuesIn(kPositions),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

struct BuildingCase {
  const char* what;
  TMap (*level)();
};

class FollowHintsTest : public ::testing::TestWithParam<BuildingCase> {};

// Doing what the hints say, and nothing else, wins, with the resets promised.
TEST_P(FollowHintsTest, WinsByTheHintsAlone) {
  const HintedGame played = FollowHints(GetParam().level());
  EXPECT_TRUE(played.won);
  EXPECT_EQ(played.resets, played.resetsPromised);
}

const BuildingCase kBuildings[] = {
    {"built_in", BuildLevel},
    {"small", SmallBuilding},
    {"every_region_even", WithEveryRegionEven},
    {"another_odd_pair", WithDoorTopRightToLongRoom},
};

INSTANTIATE_TEST_SUITE_P(Buildings, FollowHintsTest, ::testing::ValuesIn(kBuildings),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace quarvent::solver
