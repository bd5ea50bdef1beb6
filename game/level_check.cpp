// The playability rules of a building: start cell, level-door row, door shapes and the door rule.
#include "game/level_check.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "game/door_rule.h"
#include "game/rules.h"

namespace quarvent {
namespace {

struct Position {
  int x = 0;
  int y = 0;
};

Message CellText(int x, int y) {
  return Message::Value("(" + std::to_string(x) + "," + std::to_string(y) + ")");
}

Message Quoted(Cell cell) { return Message::Value(std::string("'") + LegendOf(cell) + "'"); }

// The doors of a level: runs of door cells, numbered in the order of the
// drawing, each listed from its first cell in that order.
struct Doors {
  std::vector<int> doorOfCell = std::vector<int>(BoardCells, -1);  // by 50 * x + y
  std::vector<std::vector<Position>> cells;

  int At(int x, int y) const { return doorOfCell[BoardHeight * x + y]; }
};

Doors FindDoors(const TMap& level) {
  Doors doors;
  for (int y = 0; y < BoardHeight; ++y) {
    for (int x = 0; x < BoardWidth; ++x) {
      if (level(x, y) != cellOpenDoor || doors.At(x, y) >= 0) continue;
      const int id = int(doors.cells.size());
      std::vector<Position> run = {{x, y}};
      doors.doorOfCell[BoardHeight * x + y] = id;
      for (std::size_t i = 0; i < run.size(); ++i) {
        for (const CellOffset step : {CellOffset{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = run[i].x + step.dx;
          const int ny = run[i].y + step.dy;
          if (OnBoard(nx, ny) && level(nx, ny) == cellOpenDoor && doors.At(nx, ny) < 0) {
            doors.doorOfCell[BoardHeight * nx + ny] = id;
            run.push_back({nx, ny});
          }
        }
      }
      std::sort(run.begin(), run.end(),
                [](Position a, Position b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
      doors.cells.push_back(std::move(run));
    }
  }
  return doors;
}

bool StraightRunOfThree(const std::vector<Position>& run) {
  if (run.size() != 3) return false;
  // Sorted by row, then column: a straight run steps by one along a row or a column.
  const int dx = run[1].x - run[0].x;
  const int dy = run[1].y - run[0].y;
  const bool unitStep = (dx == 1 && dy == 0) || (dx == 0 && dy == 1);
  return unitStep && run[2].x - run[1].x == dx && run[2].y - run[1].y == dy;
}

void CheckStartAndLevelDoor(const TMap& level, std::vector<DrawingProblem>& problems) {
  const Cell start = level(kStartX, kStartY);
  if (start != cellFloor) {
    problems.push_back(ProblemAtCell(
        kStartX, kStartY,
        Message(QUARVENT_TEXT("Level",
                              "der Spieler beginnt auf Feld %1, das Boden '.' sein muss, nicht %2"))
            .Arg(CellText(kStartX, kStartY))
            .Arg(Quoted(start))));
  }
  for (int x = kLevelDoorFirstColumn; x <= kLevelDoorLastColumn; ++x) {
    const Cell cell = level(x, kLevelDoorRow);
    if (cell == cellTrigger) continue;
    problems.push_back(ProblemAtCell(
        x, kLevelDoorRow,
        Message(QUARVENT_TEXT("Level",
                              "Feld %1 ist %2, aber die Leveltür, Reihe %3 von Spalte %4 bis %5, "
                              "muss aus Auslösefeldern 'T' bestehen"))
            .Arg(CellText(x, kLevelDoorRow))
            .Arg(Quoted(cell))
            .Arg(kLevelDoorRow)
            .Arg(kLevelDoorFirstColumn)
            .Arg(kLevelDoorLastColumn)));
    return;  // one problem for the whole row
  }
}

// A door problem as found: where it is and what its message needs. A drawing can
// hold thousands (a checkerboard of door cells); only those that are listed are
// built into messages.
struct DoorFinding {
  int x = 0;
  int y = 0;
  int runSize = 0;  // a door of the wrong shape: its cells; 0 for a door reaching another
  int otherX = 0;   // a door reaching another: the other door's cell
  int otherY = 0;
};

DrawingProblem Build(const DoorFinding& f) {
  if (f.runSize == 0) {
    return ProblemAtCell(
        f.x, f.y,
        Message(QUARVENT_TEXT("Level",
                              "der Gang durch Türfeld %1 schlösse auch %2 einer anderen Tür: "
                              "zwischen Türen liegen in gerader Linie mindestens 2 Felder"))
            .Arg(CellText(f.x, f.y))
            .Arg(CellText(f.otherX, f.otherY)));
  }
  Message shape =
      f.runSize == 3   ? Message(QUARVENT_TEXT("Level", "Tür aus 3 Feldern, die abknickt"))
      : f.runSize == 1 ? Message(QUARVENT_TEXT("Level", "Tür aus 1 Feld"))
                       : Message(QUARVENT_TEXT("Level", "Tür aus %1 Feldern")).Arg(f.runSize);
  return ProblemAtCell(
      f.x, f.y,
      Message(QUARVENT_TEXT("Level", "%1: eine Tür sind 3 Felder in gerader Linie"))
          .Arg(std::move(shape)));
}

std::vector<DoorFinding> CheckDoors(const TMap& level) {
  std::vector<DoorFinding> findings;
  const Doors doors = FindDoors(level);
  for (const std::vector<Position>& run : doors.cells) {
    if (StraightRunOfThree(run)) continue;
    findings.push_back({run[0].x, run[0].y, int(run.size()), 0, 0});
  }
  // Each pair of doors once, at the first cell (in drawing order) that reaches the other.
  std::set<std::pair<int, int>> reported;
  for (int y = 0; y < BoardHeight; ++y) {
    for (int x = 0; x < BoardWidth; ++x) {
      const int door = doors.At(x, y);
      if (door < 0) continue;
      for (const CellOffset offset : kDoorRuleOffsets) {
        const int nx = x + offset.dx;
        const int ny = y + offset.dy;
        if (!OnBoard(nx, ny)) continue;
        const int other = doors.At(nx, ny);
        if (other < 0 || other == door) continue;
        if (!reported.insert(std::minmax(door, other)).second) continue;
        findings.push_back({x, y, 0, nx, ny});
      }
    }
  }
  return findings;
}

}  // namespace

std::vector<DrawingProblem> CheckLevel(const TMap& level, std::size_t* unlisted) {
  std::vector<DrawingProblem> problems;
  CheckStartAndLevelDoor(level, problems);
  std::vector<DoorFinding> doorFindings = CheckDoors(level);
  // In the order of the drawing; the door findings are already in that order
  // within each kind, and a stable sort keeps equal places as they were found.
  std::stable_sort(doorFindings.begin(), doorFindings.end(), [](const auto& a, const auto& b) {
    return std::pair(a.y, a.x) < std::pair(b.y, b.x);
  });
  const std::size_t doorsListed = std::min(
      doorFindings.size(), kMostListedProblems - std::min(problems.size(), kMostListedProblems));
  for (std::size_t i = 0; i < doorsListed; ++i) problems.push_back(Build(doorFindings[i]));
  std::stable_sort(problems.begin(), problems.end(), [](const auto& a, const auto& b) {
    return std::pair(a.line, a.column) < std::pair(b.line, b.column);
  });
  if (unlisted != nullptr) *unlisted = doorFindings.size() - doorsListed;
  return problems;
}

LevelReading ReadLevel(std::string_view drawing) {
  LevelReading reading;
  std::optional<TMap> level = ParseLevelDrawing(drawing, reading.problems);
  if (!level) return reading;
  reading.problems = CheckLevel(*level, &reading.unlisted);
  if (reading.problems.empty()) reading.level = level;
  return reading;
}

std::string DescribeProblems(std::string_view fileName, const LevelReading& reading,
                             TranslateText translate) {
  return DescribeProblems(fileName, reading.problems, translate, kListedInDescription,
                          reading.unlisted);
}

}  // namespace quarvent
