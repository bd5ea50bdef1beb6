// Finds where doors fit, joins the rooms by a tree of doors, adds more, evens out odd regions.
#include "generator/door_placement.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "game/door_rule.h"
#include "generator/floor_plan.h"
#include "solver/door_graph.h"

namespace quarvent::generator {
namespace {

using solver::Point;
using RegionPair = std::pair<int, int>;  // smaller region first

constexpr int kMostDoorsPerPair = 2;

struct Spot {
  std::array<Point, 3> cells;
  RegionPair regions;
};

// The stretches of wall where a door fits: runs of wall cells with floor on
// both sides, the same region on each side all along, walled ends. A door
// leaves the first and last cell of a run standing.
std::map<RegionPair, std::vector<Spot>> FindSpots(const TMap& level,
                                                  const solver::DoorGraph& graph) {
  std::map<RegionPair, std::vector<Spot>> spots;
  const auto isWall = [&](int x, int y) { return OnBoard(x, y) && level(x, y) == cellWall; };
  const auto region = [&](int x, int y) { return OnBoard(x, y) ? graph.RegionAt({x, y}) : -1; };
  for (const bool alongRow : {true, false}) {
    // Along a row: the wall runs left to right with floor above and below.
    const int lines = alongRow ? BoardHeight : BoardWidth;
    const int length = alongRow ? BoardWidth : BoardHeight;
    for (int line = 0; line < lines; ++line) {
      const auto cellAt = [&](int i) { return alongRow ? Point{i, line} : Point{line, i}; };
      const auto sides = [&](int i) -> RegionPair {
        const Point p = cellAt(i);
        if (!InBuilding(p.x, p.y) || !isWall(p.x, p.y)) return {-1, -1};
        const Point a = alongRow ? Point{p.x, p.y - 1} : Point{p.x - 1, p.y};
        const Point b = alongRow ? Point{p.x, p.y + 1} : Point{p.x + 1, p.y};
        const Point c = alongRow ? Point{p.x - 1, p.y} : Point{p.x, p.y - 1};
        const Point d = alongRow ? Point{p.x + 1, p.y} : Point{p.x, p.y + 1};
        const int ra = region(a.x, a.y), rb = region(b.x, b.y);
        if (ra < 0 || rb < 0 || ra == rb || !isWall(c.x, c.y) || !isWall(d.x, d.y)) return {-1, -1};
        return std::minmax(ra, rb);
      };
      for (int start = 0; start < length;) {
        const RegionPair pair = sides(start);
        int end = start;
        while (end + 1 < length && pair.first >= 0 && sides(end + 1) == pair) ++end;
        // Door cells start+1 .. end-1, so the run's ends stay wall.
        for (int first = start + 1; pair.first >= 0 && first + 2 <= end - 1; ++first) {
          spots[pair].push_back({{cellAt(first), cellAt(first + 1), cellAt(first + 2)}, pair});
        }
        start = end + 1;
      }
    }
  }
  return spots;
}

class Placement {
 public:
  Placement(Random& random, const TMap& walls, DoorRange doors)
      : random_(random), doorRange_(doors), level_(walls), graph_(solver::BuildDoorGraph(walls)) {
    spots_ = FindSpots(walls, graph_);
    nodes_.push_back(graph_.RegionAt({0, 0}));  // the ring
    for (int x = kBuildingLeft; x <= kBuildingRight; ++x) {
      for (int y = kBuildingTop; y <= kBuildingBottom; ++y) {
        const int r = graph_.RegionAt({x, y});
        if (r >= 0 && std::find(nodes_.begin(), nodes_.end(), r) == nodes_.end())
          nodes_.push_back(r);
      }
    }
    roomsFound_ = int(nodes_.size()) - 1;
    degree_.assign(graph_.RegionCount(), 0);
    for (const auto& [pair, list] : spots_) pairs_.push_back(pair);
  }

  std::optional<TMap> Run(int rooms) {
    if (roomsFound_ != rooms) return std::nullopt;
    if (!JoinEveryRoom()) return std::nullopt;
    const int target = random_.Between(doorRange_.low, doorRange_.high);
    for (int tries = 0; tries < 400 && int(doors_.size()) < target; ++tries) {
      TryAdd(pairs_[random_.Below(pairs_.size())]);
    }
    if (!EvenOut(random_.Chance(3, 4) ? 2 : 0)) return std::nullopt;
    if (int(doors_.size()) < doorRange_.fewest || !Connected()) return std::nullopt;
    return level_;
  }

 private:
  bool Fits(const Spot& spot) const {
    for (const Point cell : spot.cells) {
      if (level_(cell.x, cell.y) != cellWall) return false;
      for (const CellOffset o : kDoorRuleOffsets) {
        const Point p{cell.x + o.dx, cell.y + o.dy};
        if (OnBoard(p.x, p.y) && level_(p.x, p.y) == cellOpenDoor) return false;
      }
    }
    return true;
  }

  int DoorsBetween(RegionPair pair) const {
    return int(std::count_if(doors_.begin(), doors_.end(),
                             [&](const Spot& door) { return door.regions == pair; }));
  }

  // A random free place for one more door between the pair, if there is one.
  bool TryAdd(RegionPair pair) {
    if (DoorsBetween(pair) >= kMostDoorsPerPair) return false;
    std::vector<const Spot*> free;
    for (const Spot& spot : spots_[pair])
      if (Fits(spot)) free.push_back(&spot);
    if (free.empty()) return false;
    const Spot& spot = *free[random_.Below(free.size())];
    for (const Point cell : spot.cells) level_(cell.x, cell.y) = cellOpenDoor;
    doors_.push_back(spot);
    ++degree_[pair.first];
    ++degree_[pair.second];
    return true;
  }

  void Remove(std::size_t door) {
    const Spot spot = doors_[door];
    for (const Point cell : spot.cells) level_(cell.x, cell.y) = cellWall;
    doors_.erase(doors_.begin() + std::ptrdiff_t(door));
    --degree_[spot.regions.first];
    --degree_[spot.regions.second];
  }

  int Find(std::vector<int>& parent, int r) const {
    while (parent[r] != r) r = parent[r] = parent[parent[r]];
    return r;
  }

  bool Connected(std::size_t without = std::size_t(-1)) const {
    std::vector<int> parent(graph_.RegionCount());
    std::iota(parent.begin(), parent.end(), 0);
    for (std::size_t i = 0; i < doors_.size(); ++i) {
      if (i == without) continue;
      parent[Find(parent, doors_[i].regions.first)] = Find(parent, doors_[i].regions.second);
    }
    const int root = Find(parent, nodes_.front());
    return std::all_of(nodes_.begin(), nodes_.end(),
                       [&](int r) { return Find(parent, r) == root; });
  }

  // A door for each pair of neighbours that joins two groups not yet joined.
  bool JoinEveryRoom() {
    std::vector<RegionPair> order = pairs_;
    random_.Shuffle(order);
    std::vector<int> parent(graph_.RegionCount());
    std::iota(parent.begin(), parent.end(), 0);
    for (const RegionPair& pair : order) {
      if (Find(parent, pair.first) == Find(parent, pair.second)) continue;
      if (TryAdd(pair)) parent[Find(parent, pair.first)] = Find(parent, pair.second);
    }
    return Connected();
  }

  std::vector<int> OddRegions() const {
    std::vector<int> odd;
    for (const int r : nodes_)
      if (degree_[r] % 2 != 0) odd.push_back(r);
    return odd;
  }

  // Each door added or taken away between two odd regions makes both even;
  // a chain of new doors through even rooms does the same for odd regions
  // that are not neighbours.
  bool EvenOut(std::size_t oddAllowed) {
    for (int round = 0; round < 40; ++round) {
      std::vector<int> odd = OddRegions();
      if (odd.size() <= oddAllowed) return true;
      random_.Shuffle(odd);
      if (random_.Chance(1, 2) && RemoveBetweenOdd(odd)) continue;
      if (AddBetweenOdd(odd) || RemoveBetweenOdd(odd) || AddChain(odd.front())) continue;
      return false;
    }
    return false;
  }

  bool AddBetweenOdd(const std::vector<int>& odd) {
    for (std::size_t i = 0; i < odd.size(); ++i)
      for (std::size_t j = i + 1; j < odd.size(); ++j)
        if (TryAdd(std::minmax(odd[i], odd[j]))) return true;
    return false;
  }

  bool RemoveBetweenOdd(const std::vector<int>& odd) {
    if (int(doors_.size()) <= doorRange_.fewest) return false;
    const auto isOdd = [&](int r) { return std::find(odd.begin(), odd.end(), r) != odd.end(); };
    std::vector<std::size_t> order(doors_.size());
    std::iota(order.begin(), order.end(), 0);
    random_.Shuffle(order);
    for (const std::size_t door : order) {
      const RegionPair pair = doors_[door].regions;
      if (isOdd(pair.first) && isOdd(pair.second) && Connected(door)) {
        Remove(door);
        return true;
      }
    }
    return false;
  }

  // New doors along the shortest chain of neighbours from `from` to another
  // odd region; the rooms on the way gain two doors each and stay as they were.
  bool AddChain(int from) {
    std::vector<int> cameFrom(graph_.RegionCount(), -2);
    std::vector<int> queue = {from};
    cameFrom[from] = -1;
    int found = -1;
    for (std::size_t i = 0; i < queue.size() && found < 0; ++i) {
      const int r = queue[i];
      for (const RegionPair& pair : pairs_) {
        if (pair.first != r && pair.second != r) continue;
        const int next = pair.first == r ? pair.second : pair.first;
        if (cameFrom[next] != -2 || DoorsBetween(pair) >= kMostDoorsPerPair) continue;
        if (std::none_of(spots_[pair].begin(), spots_[pair].end(),
                         [&](const Spot& s) { return Fits(s); })) {
          continue;
        }
        cameFrom[next] = r;
        queue.push_back(next);
        if (degree_[next] % 2 != 0) {
          found = next;
          break;
        }
      }
    }
    if (found < 0) return false;
    for (int r = found; cameFrom[r] >= 0; r = cameFrom[r]) {
      if (!TryAdd(std::minmax(r, cameFrom[r]))) return false;
    }
    return true;
  }

  Random& random_;
  DoorRange doorRange_;
  TMap level_;
  solver::DoorGraph graph_;
  std::map<RegionPair, std::vector<Spot>> spots_;
  std::vector<RegionPair> pairs_;
  std::vector<int> nodes_;  // the ring first, then the rooms
  int roomsFound_ = 0;
  std::vector<int> degree_;
  std::vector<Spot> doors_;
};

}  // namespace

std::optional<TMap> PlaceDoors(Random& random, const TMap& walls, int rooms, DoorRange doors) {
  return Placement(random, walls, doors).Run(rooms);
}

}  // namespace quarvent::generator
