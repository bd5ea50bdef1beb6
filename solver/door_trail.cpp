// Euler's rule on the door graph and Hierholzer's algorithm for the trail itself.
#include "solver/door_trail.h"

#include <algorithm>
#include <utility>

namespace quarvent::solver {
namespace {

// The doors at each region; a door from a region to itself is listed twice.
std::vector<std::vector<int>> DoorsByRegion(const DoorGraph& graph) {
  std::vector<std::vector<int>> byRegion(graph.RegionCount());
  for (int door = 0; door < static_cast<int>(graph.doors.size()); ++door) {
    for (const int region : graph.doors[door].regions) byRegion[region].push_back(door);
  }
  return byRegion;
}

bool DoorsConnected(const DoorGraph& graph) {
  const auto byRegion = DoorsByRegion(graph);
  std::vector<bool> reached(graph.RegionCount(), false);
  std::vector<int> queue = {graph.doors.front().regions[0]};
  reached[queue.front()] = true;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const int door : byRegion[queue[i]]) {
      const int beyond = graph.doors[door].RegionBeyond(queue[i]);
      if (!reached[beyond]) {
        reached[beyond] = true;
        queue.push_back(beyond);
      }
    }
  }
  for (int region = 0; region < graph.RegionCount(); ++region) {
    if (!byRegion[region].empty() && !reached[region]) return false;
  }
  return true;
}

std::vector<int> OddRegions(const DoorGraph& graph) {
  std::vector<int> odd;
  const std::vector<int> degrees = graph.Degrees();
  for (int region = 0; region < graph.RegionCount(); ++region) {
    if (degrees[region] % 2 != 0) odd.push_back(region);
  }
  return odd;
}

}  // namespace

TrailVerdict CheckTrail(const DoorGraph& graph) {
  if (!graph.uncrossableDoors.empty()) return TrailVerdict::UncrossableDoor;
  if (graph.doors.empty()) return TrailVerdict::NoDoors;
  if (OddRegions(graph).size() > 2) return TrailVerdict::TooManyOddRegions;
  if (!DoorsConnected(graph)) return TrailVerdict::Disconnected;
  return TrailVerdict::Exists;
}

std::vector<int> TrailStartRegions(const DoorGraph& graph) {
  std::vector<int> starts = OddRegions(graph);
  if (!starts.empty()) return starts;
  const std::vector<int> degrees = graph.Degrees();
  for (int region = 0; region < graph.RegionCount(); ++region) {
    if (degrees[region] > 0) starts.push_back(region);
  }
  return starts;
}

std::vector<TrailStep> BuildTrail(const DoorGraph& graph, int startRegion) {
  const auto byRegion = DoorsByRegion(graph);
  std::vector<bool> used(graph.doors.size(), false);
  std::vector<std::size_t> nextDoor(graph.RegionCount(), 0);
  // Walks on from the region on top of the stack until it is stuck; a stuck
  // region is final and goes to the trail, which so builds up back to front.
  std::vector<std::pair<int, int>> stack = {{startRegion, -1}};  // (region, door walked in by)
  std::vector<std::pair<int, int>> backwards;
  while (!stack.empty()) {
    const int region = stack.back().first;
    std::size_t& next = nextDoor[region];
    while (next < byRegion[region].size() && used[byRegion[region][next]]) ++next;
    if (next < byRegion[region].size()) {
      const int door = byRegion[region][next];
      used[door] = true;
      stack.push_back({graph.doors[door].RegionBeyond(region), door});
    } else {
      backwards.push_back(stack.back());
      stack.pop_back();
    }
  }
  std::reverse(backwards.begin(), backwards.end());
  std::vector<TrailStep> trail;
  for (std::size_t i = 1; i < backwards.size(); ++i) {
    trail.push_back({backwards[i].second, backwards[i - 1].first, backwards[i].first});
  }
  return trail;
}

}  // namespace quarvent::solver
