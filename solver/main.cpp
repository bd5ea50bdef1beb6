// quarvent-solve: proves a level winnable by printing a winning plan, or says why none exists.
#include <iomanip>
#include <iostream>
#include <string>

#include "game/level.h"
#include "game/level_file.h"
#include "game/rules.h"
#include "solver/plan.h"
#include "solver/plan_text.h"

namespace quarvent::solver {
namespace {

constexpr int kExitSolvable = 0;
constexpr int kExitUnsolvable = 1;
constexpr int kExitUsage = 2;
// A player makes about three presses a second during the 60 s countdown.
constexpr std::size_t kKeysInCountdown = 3 * kCountdownSeconds;

std::string RegionText(const DoorGraph& graph, int region) {
  const Point p = graph.regionFirstCells[region];
  return "region (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

void PrintKeys(const std::string& title, const Plan& plan, std::size_t begin, std::size_t end) {
  std::cout << "  " << title << " (" << end - begin << " keys):\n";
  const std::span<const Key> keys(plan.keys.data() + begin, end - begin);
  for (const std::string& line : WrapText(RunLengthText(keys), 78, "    ")) {
    std::cout << line << '\n';
  }
}

void PrintPlan(const DoorGraph& graph, const Plan& plan) {
  std::cout << "Door order:\n";
  for (std::size_t i = 0; i < plan.doorOrder.size(); ++i) {
    const TrailStep& step = plan.doorOrder[i];
    std::cout << "  " << std::setw(2) << i + 1 << ". door #" << std::left << std::setw(3)
              << step.door + 1 << std::setw(12) << DoorCellsText(graph.doors[step.door])
              << std::right << RegionText(graph, step.fromRegion) << " -> "
              << RegionText(graph, step.toRegion) << '\n';
  }
  std::cout << "Keys:\n";
  PrintKeys("trap and way to the trail", plan, 0, plan.trailBegins);
  PrintKeys("through every door", plan, plan.trailBegins, plan.escapeBegins);
  PrintKeys("escape", plan, plan.escapeBegins, plan.keys.size());
  std::size_t resets = 0;
  for (const Key key : plan.keys) resets += key == Key::Reset ? 1 : 0;
  std::cout << "Counts: " << plan.keys.size() << " keys (" << plan.keys.size() - resets
            << " arrows, " << resets << " resets); " << plan.KeysInEscape()
            << " after the escape began, of " << kKeysInCountdown
            << " possible in the countdown.\n";
}

void PrintWhyUnsolvable(const Solution& solution) {
  const DoorGraph& graph = solution.graph;
  std::cout << "No winning plan: ";
  switch (solution.verdict) {
    case Verdict::NoDoors:
      std::cout << "the level has no doors to close.\n";
      break;
    case Verdict::UncrossableDoor:
      std::cout << "a door cannot be walked through both ways between two regions, so it never "
                   "closes:";
      for (const auto& cells : graph.uncrossableDoors) {
        std::cout << ' ' << DoorCellsText(Door{.cells = cells, .regions = {}, .crossings = {}});
      }
      std::cout << '\n';
      break;
    case Verdict::TooManyOddRegions: {
      std::cout << "a walk through every door exactly once needs zero or two regions\n"
                   "with an odd number of doors, but these have an odd number:\n";
      const std::vector<int> degrees = graph.Degrees();
      for (int region = 0; region < graph.RegionCount(); ++region) {
        if (degrees[region] % 2 != 0) {
          std::cout << "  " << RegionText(graph, region) << ": " << degrees[region] << " doors\n";
        }
      }
      break;
    }
    case Verdict::Disconnected:
      std::cout << "the doors form separate groups that no single walk can join.\n";
      break;
    case Verdict::NoRoute:
      std::cout << "the trigger row, the doors or the exit cannot be reached from the start.\n";
      break;
    case Verdict::Solvable:
      break;
  }
}

int Run(int argc, char** argv) {
  const std::string usage = "usage: quarvent-solve [LEVEL_DRAWING]\n";
  if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
    std::cerr << usage
              << "Solves the built-in level, or a level drawn as 50 lines of 34 characters of\n"
                 ".#DTE (floor, wall, door, trigger, exit). Exits 1 if no plan exists,\n"
                 "2 if the drawing is refused.\n";
    return kExitUsage;
  }
  TMap level = BuildLevel();
  if (argc == 2) {
    // The game would refuse a drawing that breaks its rules; so does the solver.
    const LevelReading drawn = LoadLevelFile(argv[1]);
    if (!drawn.level) {
      std::cerr << DescribeProblems(argv[1], drawn.problems);
      return kExitUsage;
    }
    level = *drawn.level;
  }

  const Solution solution = Solve(level, {kStartX, kStartY});
  const DoorGraph& graph = solution.graph;
  int regionsWithDoors = 0;
  for (const int degree : graph.Degrees()) regionsWithDoors += degree > 0 ? 1 : 0;
  std::cout << "Level: " << graph.doors.size() << " doors between " << regionsWithDoors
            << " regions.\n";
  if (!solution.plan) {
    PrintWhyUnsolvable(solution);
    return kExitUnsolvable;
  }
  PrintPlan(graph, *solution.plan);
  return kExitSolvable;
}

}  // namespace
}  // namespace quarvent::solver

int main(int argc, char** argv) { return quarvent::solver::Run(argc, argv); }
