// quarvent-solve: proves a level winnable by printing a winning plan, or says why none exists.
#include <iomanip>
#include <iostream>
#include <string>

#include "game/level.h"
#include "game/level_file.h"
#include "game/rules.h"
#include "l10n/standard_output.h"
#include "l10n/translation.h"
#include "solver/plan.h"
#include "solver/plan_text.h"
#include "solver/verdict_text.h"

namespace quarvent::solver {
namespace {

// A text in the reader's language, its %1 ... filled with `values`.
template <typename... Values>
std::string Text(const char* source, const Values&... values) {
  // Each arg() call fills the lowest-numbered marker still in the text, so the values must come in
  // the order of their numbers, wherever a translation places the markers. With 12 and 5, the
  // first call replaces %1 and the second %2.
  QString text = l10n::Tr("Solver", source);
  ((text = text.arg(values)), ...);
  return text.toUtf8().toStdString();
}

constexpr int kExitSolvable = 0;
constexpr int kExitUnsolvable = 1;
// Also returned for a refused drawing, which keeps it apart from 1: there a level was read and has
// no plan.
constexpr int kExitUsage = 2;
// A player makes about three presses a second during the 60 s countdown.
constexpr std::size_t kKeysInCountdown = 3 * kCountdownSeconds;

std::string RegionText(const DoorGraph& graph, int region) {
  const Point p = graph.regionFirstCells[region];
  return Text(QUARVENT_TEXT("Solver", "Bereich (%1,%2)"), p.x, p.y);
}

// Prints the keys in the half-open range from begin to end, so begin must not exceed end: the
// unsigned difference would wrap. An empty range still gets its heading, with a count of 0 and no
// key lines below.
void PrintKeys(const std::string& title, const Plan& plan, std::size_t begin, std::size_t end) {
  std::cout << "  "
            << Text(QUARVENT_TEXT("Solver", "%1 (%2 Tasten):"), QString::fromStdString(title),
                    qulonglong(end - begin))
            << "\n";
  const std::span<const Key> keys(plan.keys.data() + begin, end - begin);
  for (const std::string& line : WrapText(RunLengthText(keys), 78, "    ")) {
    std::cout << line << '\n';
  }
}

void PrintPlan(const DoorGraph& graph, const Plan& plan) {
  std::cout << Text(QUARVENT_TEXT("Solver", "Reihenfolge der Türen:")) << "\n";
  for (std::size_t i = 0; i < plan.doorOrder.size(); ++i) {
    const TrailStep& step = plan.doorOrder[i];
    // std::left stays in force until std::right replaces it, while each setw covers only the next
    // item. Doors and steps are counted from 0 in the code and from 1 in the report, so door index
    // 0 prints as #1.
    std::cout << "  " << std::setw(2) << i + 1 << ". " << Text(QUARVENT_TEXT("Solver", "Tür"))
              << " #" << std::left << std::setw(3) << step.door + 1 << std::setw(12)
              << DoorCellsText(graph.doors[step.door]) << std::right
              << RegionText(graph, step.fromRegion) << " -> " << RegionText(graph, step.toRegion)
              << '\n';
  }
  std::cout << Text(QUARVENT_TEXT("Solver", "Tasten:")) << "\n";
  // The three ranges meet at trailBegins and escapeBegins, so every key is printed once and the
  // three counts add up to the total below. A reset pressed before the trail belongs to the first
  // range.
  PrintKeys(Text(QUARVENT_TEXT("Solver", "Falle und Weg zur ersten Tür")), plan, 0,
            plan.trailBegins);
  PrintKeys(Text(QUARVENT_TEXT("Solver", "durch jede Tür")), plan, plan.trailBegins,
            plan.escapeBegins);
  PrintKeys(Text(QUARVENT_TEXT("Solver", "Flucht")), plan, plan.escapeBegins, plan.keys.size());
  std::size_t resets = 0;
  // Key::Reset carries a default arrow of Down, but the comparison includes the reset flag too, so
  // a Down press is not counted.
  for (const Key key : plan.keys) resets += key == Key::Reset ? 1 : 0;
  // The countdown figure is for comparison only: a plan with more escape keys is still printed and
  // still counts as solvable.
  std::cout << Text(QUARVENT_TEXT(
                        "Solver",
                        "Anzahlen: %1 Tasten (%2 Pfeile, %3 Resets); %4 nach Beginn der Flucht, "
                        "von %5 möglichen im Countdown."),
                    qulonglong(plan.keys.size()), qulonglong(plan.keys.size() - resets),
                    qulonglong(resets), qulonglong(plan.KeysInEscape()),
                    qulonglong(kKeysInCountdown))
            << "\n";
}

void PrintWhyUnsolvable(const Solution& solution) {
  const DoorGraph& graph = solution.graph;
  std::cout << Text(QUARVENT_TEXT("Solver", "Kein Plan zum Gewinnen: %1."),
                    QString::fromStdString(l10n::Rendered(WhyUnwinnable(solution.verdict))));
  switch (solution.verdict) {
    case Verdict::UncrossableDoor:
      for (const auto& cells : graph.uncrossableDoors) {
        std::cout << ' ' << DoorCellsText(Door{.cells = cells, .regions = {}, .crossings = {}});
      }
      break;
    case Verdict::TooManyOddRegions: {
      const std::vector<int> degrees = graph.Degrees();
      for (int region = 0; region < graph.RegionCount(); ++region) {
        // A trail uses a region's doors in pairs, one in and one out, so an odd count such as 3
        // fits only where the trail begins or ends.
        if (degrees[region] % 2 != 0) {
          std::cout << "\n  "
                    << Text(QUARVENT_TEXT("Solver", "%1: %2 Türen"),
                            QString::fromStdString(RegionText(graph, region)), degrees[region]);
        }
      }
      break;
    }
    default:
      break;
  }
  std::cout << '\n';
}

int Run(int argc, char** argv) {
  // Comes before the first Text call, so that the usage text below follows the chosen language
  // too.
  l10n::UseLanguageFromEnvironment();
  if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
    std::cerr
        << Text(QUARVENT_TEXT("Solver", "Aufruf: quarvent-solve [LEVEL_ZEICHNUNG]")) << "\n"
        << Text(QUARVENT_TEXT(
               "Solver",
               "Löst das eingebaute Level oder ein Level, gezeichnet als 50 Zeilen mit je 34\n"
               "Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang). Endet mit 1, wenn\n"
               "es keinen Plan gibt, mit 2, wenn die Zeichnung abgelehnt wird."))
        << "\n";
    return kExitUsage;
  }
  TMap level = BuildLevel();
  if (argc == 2) {
    // The game would refuse a drawing that breaks its rules; so does the solver.
    const LevelReading drawn = LoadLevelFile(argv[1]);
    if (!drawn.level) {
      std::cerr << DescribeProblems(argv[1], drawn, l10n::TranslateText);
      return kExitUsage;
    }
    level = *drawn.level;
  }

  const Solution solution = Solve(level, {kStartX, kStartY});
  const DoorGraph& graph = solution.graph;
  int regionsWithDoors = 0;
  for (const int degree : graph.Degrees()) regionsWithDoors += degree > 0 ? 1 : 0;
  std::cout << Text(QUARVENT_TEXT("Solver", "Level: %1 Türen zwischen %2 Bereichen."),
                    qulonglong(graph.doors.size()), regionsWithDoors)
            << "\n";
  // Solve stores a plan exactly when the verdict is Solvable, so testing the plan is enough to
  // choose between the report and the reason.
  if (!solution.plan) {
    PrintWhyUnsolvable(solution);
    return kExitUnsolvable;
  }
  PrintPlan(graph, *solution.plan);
  return kExitSolvable;
}

}  // namespace
}  // namespace quarvent::solver

// What was printed must have arrived: a full disk or /dev/full is a failure.
int main(int argc, char** argv) {
  return quarvent::l10n::FinishStandardOutput("quarvent-solve", quarvent::solver::Run(argc, argv));
}
