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

void CheckDoors(const TMap& level, std::vector<DrawingProblem>& problems) {
  const Doors doors = FindDoors(level);
  for (const std::vector<Position>& run : doors.cells) {
    if (StraightRunOfThree(run)) continue;
    Message shape =
        run.size() == 3 ? Message(QUARVENT_TEXT("Level", "Tür aus 3 Feldern, die abknickt"))
        : run.size() == 1
            ? Message(QUARVENT_TEXT("Level", "Tür aus 1 Feld"))
            : Message(QUARVENT_TEXT("Level", "Tür aus %1 Feldern")).Arg(int(run.size()));
    problems.push_back(
        ProblemAtCell(run[0].x, run[0].y,
                      Message(QUARVENT_TEXT("Level", "%1: eine Tür sind 3 Felder in gerader Linie"))
                          .Arg(std::move(shape))));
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
        problems.push_back(ProblemAtCell(
            x, y,
            Message(QUARVENT_TEXT("Level",
                                  "der Gang durch Türfeld %1 schlösse auch %2 einer anderen Tür: "
                                  "zwischen Türen liegen in gerader Linie mindestens 2 Felder"))
                .Arg(CellText(x, y))
                .Arg(CellText(nx, ny))));
      }
    }
  }
}

}  // namespace

std::vector<DrawingProblem> CheckLevel(const TMap& level) {
  std::vector<DrawingProblem> problems;
  CheckStartAndLevelDoor(level, problems);
  CheckDoors(level, problems);
  std::stable_sort(problems.begin(), problems.end(), [](const auto& a, const auto& b) {
    return std::pair(a.line, a.column) < std::pair(b.line, b.column);
  });
  return problems;
}

LevelReading ReadLevel(std::string_view drawing) {
  LevelReading reading;
  std::optional<TMap> level = ParseLevelDrawing(drawing, reading.problems);
  if (!level) return reading;
  reading.problems = CheckLevel(*level);
  if (reading.problems.empty()) reading.level = level;
  return reading;
}

}  // namespace quarvent
