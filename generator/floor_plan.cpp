// Recursive division of the building's rectangle, then a few neighbouring rooms joined.
#include "generator/floor_plan.h"

#include <algorithm>
#include <vector>

#include "game/level.h"

namespace quarvent::generator {
namespace {

constexpr int kNarrowest = 3;  // a room's least width or height, in floor cells
constexpr std::size_t kWidestDoor = 3;

// A room's floor, both corners included.
struct Rect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int Width() const { return x1 - x0 + 1; }
  int Height() const { return y1 - y0 + 1; }
  int Area() const { return Width() * Height(); }
  bool CanSplitAcross() const { return Width() >= 2 * kNarrowest + 1; }  // by a column of wall
  bool CanSplitAlong() const { return Height() >= 2 * kNarrowest + 1; }  // by a row of wall
};

// Splits one room in two by a wall; rooms are picked by area, so the large
// ones are divided first, and split across their longer side more often.
bool SplitOneRoom(Random& random, TMap& level, std::vector<Rect>& rects) {
  std::uint64_t total = 0;
  for (const Rect& r : rects) total += r.CanSplitAcross() || r.CanSplitAlong() ? r.Area() : 0;
  if (total == 0) return false;
  std::uint64_t pick = random.Below(total);
  std::size_t i = 0;
  for (;; ++i) {
    const Rect& r = rects[i];
    const std::uint64_t weight = r.CanSplitAcross() || r.CanSplitAlong() ? r.Area() : 0;
    if (pick < weight) break;
    pick -= weight;
  }
  const Rect room = rects[i];
  bool across = room.CanSplitAcross();
  if (room.CanSplitAcross() && room.CanSplitAlong()) {
    // Long rooms are mostly split across their length; square ones either way.
    const int w = room.Width(), h = room.Height();
    across = 2 * w >= 3 * h   ? random.Chance(7, 8)
             : 2 * h >= 3 * w ? random.Chance(1, 8)
                              : random.Chance(1, 2);
  }
  if (across) {
    const int wall = room.x0 + random.Between(kNarrowest, room.Width() - kNarrowest - 1);
    for (int y = room.y0; y <= room.y1; ++y) level(wall, y) = cellWall;
    rects[i] = {room.x0, room.y0, wall - 1, room.y1};
    rects.push_back({wall + 1, room.y0, room.x1, room.y1});
  } else {
    const int wall = room.y0 + random.Between(kNarrowest, room.Height() - kNarrowest - 1);
    for (int x = room.x0; x <= room.x1; ++x) level(x, wall) = cellWall;
    rects[i] = {room.x0, room.y0, room.x1, wall - 1};
    rects.push_back({room.x0, wall + 1, room.x1, room.y1});
  }
  return true;
}

// The wall cells between two rooms, if they share a stretch of wall.
std::vector<std::pair<int, int>> SharedWall(const Rect& a, const Rect& b) {
  std::vector<std::pair<int, int>> cells;
  if (a.x1 + 2 == b.x0 || b.x1 + 2 == a.x0) {
    const int x = a.x1 + 2 == b.x0 ? a.x1 + 1 : b.x1 + 1;
    for (int y = std::max(a.y0, b.y0); y <= std::min(a.y1, b.y1); ++y) cells.push_back({x, y});
  } else if (a.y1 + 2 == b.y0 || b.y1 + 2 == a.y0) {
    const int y = a.y1 + 2 == b.y0 ? a.y1 + 1 : b.y1 + 1;
    for (int x = std::max(a.x0, b.x0); x <= std::min(a.x1, b.x1); ++x) cells.push_back({x, y});
  }
  return cells;
}

// Joins two neighbouring rooms by taking down the wall between them. Each
// room is joined at most once, so no wall is left standing free in a room.
// Rooms that share only part of a side make L, T or Z shapes; those are
// preferred over rooms that would join into a plain rectangle.
bool JoinTwoRooms(Random& random, TMap& level, const std::vector<Rect>& rects,
                  std::vector<bool>& joined) {
  struct Pair {
    std::size_t a, b;
    bool shaped;
  };
  std::vector<Pair> pairs;
  for (std::size_t a = 0; a < rects.size(); ++a) {
    for (std::size_t b = a + 1; b < rects.size(); ++b) {
      if (joined[a] || joined[b]) continue;
      // In the game open doors look like gaps in the wall; an opening between
      // joined rooms is kept wider than a door, so that it cannot be taken for one.
      const std::size_t shared = SharedWall(rects[a], rects[b]).size();
      if (shared < kWidestDoor + 1) continue;
      const bool vertical = rects[a].x1 + 2 == rects[b].x0 || rects[b].x1 + 2 == rects[a].x0;
      const std::size_t sideA = std::size_t(vertical ? rects[a].Height() : rects[a].Width());
      const std::size_t sideB = std::size_t(vertical ? rects[b].Height() : rects[b].Width());
      pairs.push_back({a, b, shared < sideA || shared < sideB});
    }
  }
  const bool anyShaped =
      std::any_of(pairs.begin(), pairs.end(), [](const Pair& p) { return p.shaped; });
  std::erase_if(pairs, [&](const Pair& p) { return anyShaped && !p.shaped; });
  if (pairs.empty()) return false;
  const Pair& pick = pairs[random.Below(pairs.size())];
  for (const auto& [x, y] : SharedWall(rects[pick.a], rects[pick.b])) level(x, y) = cellFloor;
  joined[pick.a] = joined[pick.b] = true;
  return true;
}

}  // namespace

std::optional<TMap> DrawRooms(Random& random, int rooms) {
  TMap level = BuildLevel();
  for (int x = kBuildingLeft; x <= kBuildingRight; ++x) {
    for (int y = kBuildingTop; y <= kBuildingBottom; ++y) {
      const bool outerWall =
          x == kBuildingLeft || x == kBuildingRight || y == kBuildingTop || y == kBuildingBottom;
      level(x, y) = outerWall ? cellWall : cellFloor;
    }
  }
  // A few more rooms than asked for, then as many pairs joined.
  const int joins = random.Between(0, std::min(4, rooms / 3));
  std::vector<Rect> rects = {
      {kBuildingLeft + 1, kBuildingTop + 1, kBuildingRight - 1, kBuildingBottom - 1}};
  while (int(rects.size()) < rooms + joins) {
    if (!SplitOneRoom(random, level, rects)) return std::nullopt;
  }
  std::vector<bool> joined(rects.size(), false);
  for (int i = 0; i < joins; ++i) {
    if (!JoinTwoRooms(random, level, rects, joined)) return std::nullopt;
  }
  return level;
}

}  // namespace quarvent::generator
