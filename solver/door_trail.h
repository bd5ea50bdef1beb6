// Whether a walk through every door exactly once exists (Euler's rule), and one such walk.
#pragma once

#include <vector>

#include "solver/door_graph.h"

namespace quarvent::solver {

enum class TrailVerdict {
  Exists,
  NoDoors,
  UncrossableDoor,    // a door run that does not join two regions both ways
  TooManyOddRegions,  // more than two regions with an odd number of door ends
  Disconnected,       // the doors form more than one separate group
};

struct TrailStep {
  int door = -1;
  int fromRegion = -1;
  int toRegion = -1;
};

TrailVerdict CheckTrail(const DoorGraph& graph);

// The regions where a trail can begin: the two odd regions, or, when every
// region is even, every region with a door (the trail then ends where it began).
std::vector<int> TrailStartRegions(const DoorGraph& graph);

// A trail through every door exactly once from `startRegion` (Hierholzer's
// algorithm). Needs CheckTrail() == Exists and a start from TrailStartRegions().
std::vector<TrailStep> BuildTrail(const DoorGraph& graph, int startRegion);

}  // namespace quarvent::solver
