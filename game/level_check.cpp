// The playability rules of a building: start cell, level-door row, door shapes and the door rule.
#include "game/level_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "game/door_rule.h"
#include "game/rules.h"

namespace quarvent {
namespace {

Message CellText(int x, int y) {
  // Written in place: a drawing full of doors names thousands of cells. An int
  // takes at most 11 characters, and each number is given no more room.
  constexpr std::ptrdiff_t kIntChars = 11;
  char text[3 + 2 * kIntChars];
  char* end = text;
  *end++ = '(';
  end = std::to_chars(end, end + kIntChars, x).ptr;
  *end++ = ',';
  end = std::to_chars(end, end + kIntChars, y).ptr;
  *end++ = ')';
  return Message::Value(std::string(text, end));
}

Message Quoted(Cell cell) { return Message::Value(std::string("'") + LegendOf(cell) + "'"); }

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

// Rows of cells as bit masks, bit x for column x, with two empty rows above
// and below the board so that a reach of two rows needs no test of the edge.
// The door rule and the door shapes are worked out on these: level files are
// read by a fuzzer whose instrumentation makes every executed comparison a
// call, so the check compares per door, not per cell and direction.
using RowMask = std::uint64_t;
static_assert(BoardWidth + 2 < 64, "a row and its reach fit in a mask");
constexpr int kMaskMargin = 2;
using RowMasks = std::array<RowMask, BoardHeight + 2 * kMaskMargin>;

// The door cells of the level, row by row.
RowMasks DoorRows(const TMap& level) {
  RowMasks rows{};
  const auto& cells = level.Cells();
  for (int x = 0; x < BoardWidth; ++x) {
    // A column is contiguous in the board; this loop has no branch.
    for (int y = 0; y < BoardHeight; ++y) {
      rows[std::size_t(y + kMaskMargin)] |=
          RowMask{cells[std::size_t(BoardHeight * x + y)] == cellOpenDoor} << x;
    }
  }
  return rows;
}

constexpr RowMask Bit(int x) { return RowMask{1} << x; }

// The cells of the row that the door rule reaches from column x: up to two steps
// left and right, not x itself.
constexpr RowMask RowReach(int x) {
  const RowMask window = (Bit(x) << 1) | (Bit(x) << 2) | (Bit(x) >> 1) | (Bit(x) >> 2);
  return window & (Bit(BoardWidth) - 1);
}

struct Place {
  int x = 0;
  int y = 0;
};

// The doors of a level: runs (4-connected) of door cells, numbered in the order
// of the drawing, each known by its first cell in that order, its size and
// whether it reaches a cell of another door.
struct Doors {
  // By 50 * x + y; set for the door cells only, and only read there.
  std::array<std::int16_t, BoardCells> doorOfCell;
  // The first kMostListedProblems doors of the wrong shape, in the order of the
  // drawing, and how many there are.
  std::vector<DoorFinding> wrongShapes;
  std::size_t wrongShapeCount = 0;
  // By door, for the first `count`.
  std::array<bool, BoardCells> reachesAnother;
  std::array<unsigned char, BoardCells> oneCell;  // 1 for a door of one cell, else 0
  int count = 0;

  int At(int x, int y) const { return doorOfCell[std::size_t(BoardHeight * x + y)]; }
};

void FindDoors(const RowMasks& doorRows, Doors& doors) {
  RowMasks unvisited = doorRows;
  RowMasks ownRows{};  // the cells of the door being walked
  std::array<Place, BoardCells> run;
  for (int y = 0; y < BoardHeight; ++y) {
    const std::size_t firstRow = std::size_t(y + kMaskMargin);
    const RowMask here = doorRows[firstRow];
    // Door cells with no door cell beside, above or below: doors of one cell,
    // known without a walk (a drawing full of doors is mostly these).
    const RowMask alone =
        here & ~(here << 1) & ~(here >> 1) & ~doorRows[firstRow - 1] & ~doorRows[firstRow + 1];
    while (unvisited[firstRow] != 0) {
      const int x = std::countr_zero(unvisited[firstRow]);
      const auto id = std::int16_t(doors.count++);
      doors.oneCell[std::size_t(id)] = static_cast<unsigned char>((alone >> x) & 1);
      if (doors.oneCell[std::size_t(id)] != 0) {
        unvisited[firstRow] &= ~Bit(x);
        doors.doorOfCell[std::size_t(BoardHeight * x + y)] = id;
        if (doors.wrongShapeCount++ < kMostListedProblems) {
          doors.wrongShapes.push_back({x, y, 1, 0, 0});
        }
        const RowMask reached =
            (here & RowReach(x)) | ((doorRows[firstRow - 2] | doorRows[firstRow + 2]) & Bit(x));
        doors.reachesAnother[std::size_t(id)] = reached != 0;
        continue;
      }
      // The first cell of a larger door in the order of the drawing: walk the rest.
      std::size_t size = 0;
      const auto visit = [&](int cx, int cy) {
        unvisited[std::size_t(cy + kMaskMargin)] &= ~Bit(cx);
        ownRows[std::size_t(cy + kMaskMargin)] |= Bit(cx);
        doors.doorOfCell[std::size_t(BoardHeight * cx + cy)] = id;
        run[size++] = {cx, cy};
      };
      visit(x, y);
      for (std::size_t i = 0; i < size; ++i) {
        const Place at = run[i];
        const std::size_t row = std::size_t(at.y + kMaskMargin);
        // The margin rows and the bits beyond the board's columns hold no door.
        if ((unvisited[row] & Bit(at.x + 1)) != 0) visit(at.x + 1, at.y);
        if (((unvisited[row] << 1) & Bit(at.x)) != 0) visit(at.x - 1, at.y);
        if ((unvisited[row + 1] & Bit(at.x)) != 0) visit(at.x, at.y + 1);
        if ((unvisited[row - 1] & Bit(at.x)) != 0) visit(at.x, at.y - 1);
      }
      RowMask reached = 0;
      for (std::size_t i = 0; i < size; ++i) {
        const Place at = run[i];
        const std::size_t row = std::size_t(at.y + kMaskMargin);
        reached |= doorRows[row] & ~ownRows[row] & RowReach(at.x);
        for (const std::size_t other : {row - 2, row - 1, row + 1, row + 2}) {
          reached |= doorRows[other] & ~ownRows[other] & Bit(at.x);
        }
      }
      for (std::size_t i = 0; i < size; ++i) ownRows[std::size_t(run[i].y + kMaskMargin)] = 0;
      // Three cells in one row or one column are, being connected, a straight run.
      const bool straight =
          size == 3 && ((run[1].y == y && run[2].y == y) || (run[1].x == x && run[2].x == x));
      if (!straight && doors.wrongShapeCount++ < kMostListedProblems) {
        doors.wrongShapes.push_back({x, y, int(size), 0, 0});
      }
      doors.reachesAnother[std::size_t(id)] = reached != 0;
    }
  }
}

// The door rule's positions around a door cell: bit k for kDoorRuleOffsets[k]
// when that position is a door cell two steps away. A door cell next to it is
// of the same door, so only these can be another door's.
unsigned FarDoorCells(const RowMasks& doorRows, int x, int y) {
  unsigned cells = 0;
  for (std::size_t k = 0; k < std::size(kDoorRuleOffsets); ++k) {
    const CellOffset offset = kDoorRuleOffsets[k];
    const bool far =
        (offset.dx < 0 ? -offset.dx : offset.dx) + (offset.dy < 0 ? -offset.dy : offset.dy) == 2;
    // Shifted by two so that the columns left of the board are bits too (empty ones).
    const RowMask row = doorRows[std::size_t(y + offset.dy + kMaskMargin)] << 2;
    cells |= unsigned((row >> (x + offset.dx + 2)) & RowMask{far}) << k;
  }
  return cells;
}

// Door findings as far as they are listed: the first kMostListedProblems in the
// order of the drawing, and how many were found.
struct Findings {
  std::vector<DoorFinding> first;
  std::size_t count = 0;
};

// The pairs of doors that reach each other, each pair once, at the first cell (in
// the order of the drawing) that reaches the other, naming the first cell of the
// other door that the door rule visits from there.
Findings DoorsReachingOthers(const RowMasks& doorRows, const Doors& doors) {
  Findings findings;
  // Cells that reach another door, and those of them in doors of more than one cell.
  std::size_t cellsReaching = 0;
  std::size_t cellsReachingInLargerDoors = 0;
  for (int y = 0; y < BoardHeight; ++y) {
    for (RowMask left = doorRows[std::size_t(y + kMaskMargin)]; left != 0; left &= left - 1) {
      const auto door = std::size_t(doors.At(std::countr_zero(left), y));
      cellsReaching += doors.reachesAnother[door];
      cellsReachingInLargerDoors += doors.reachesAnother[door] && !doors.oneCell[door];
    }
  }
  if (cellsReaching == 0) return findings;
  // The pairs with a larger door already named, in a table of open addressing:
  // door numbers are below BoardCells, so a pair is one number, stored plus one
  // (0 is free). Each such pair is reached from a cell of its larger door, which
  // reaches at most four cells: the table stays at most half full.
  std::size_t capacity = cellsReachingInLargerDoors == 0 ? 0 : 64;
  while (capacity < 2 * 4 * cellsReachingInLargerDoors) capacity *= 2;
  std::vector<std::uint32_t> namedPairs(capacity, 0);
  const auto firstTime = [&](int door, int other) {
    const auto [low, high] = std::minmax(door, other);
    const std::uint32_t key = std::uint32_t(low) * BoardCells + std::uint32_t(high) + 1;
    for (std::size_t slot = (key * 2654435761u) & (capacity - 1);;
         slot = (slot + 1) & (capacity - 1)) {
      if (namedPairs[slot] == key) return false;
      if (namedPairs[slot] == 0) {
        namedPairs[slot] = key;
        return true;
      }
    }
  };
  for (int y = 0; y < BoardHeight; ++y) {
    for (RowMask left = doorRows[std::size_t(y + kMaskMargin)]; left != 0; left &= left - 1) {
      const int x = std::countr_zero(left);
      const int door = doors.At(x, y);
      if (!doors.reachesAnother[std::size_t(door)]) continue;
      for (unsigned far = FarDoorCells(doorRows, x, y); far != 0; far &= far - 1) {
        const CellOffset offset = kDoorRuleOffsets[std::countr_zero(far)];
        const int nx = x + offset.dx;
        const int ny = y + offset.dy;
        const int other = doors.At(nx, ny);
        if (other == door) continue;
        // Two doors of one cell reach each other from each side once: the pair is
        // named from the one first in the drawing, which has the lower number.
        const bool namedBefore =
            (doors.oneCell[std::size_t(door)] & doors.oneCell[std::size_t(other)])
                ? other < door
                : !firstTime(door, other);
        if (namedBefore) continue;
        if (findings.count++ < kMostListedProblems) findings.first.push_back({x, y, 0, nx, ny});
      }
    }
  }
  return findings;
}

// Whether a is before b in the order of the drawing.
bool Before(const DrawingProblem& a, const DrawingProblem& b) {
  return a.line < b.line || (a.line == b.line && a.column < b.column);
}
bool Before(const DoorFinding& a, const DoorFinding& b) {
  return a.y < b.y || (a.y == b.y && a.x < b.x);
}

// The door problems in the order of the drawing; where a door of the wrong
// shape and a pair of doors share their first cell, the shape comes first.
Findings CheckDoors(const TMap& level) {
  const RowMasks doorRows = DoorRows(level);
  Doors doors;
  FindDoors(doorRows, doors);
  const Findings pairs = DoorsReachingOthers(doorRows, doors);
  const std::vector<DoorFinding>& shapes = doors.wrongShapes;
  Findings findings;
  findings.count = doors.wrongShapeCount + pairs.count;
  // Each list holds its own first kMostListedProblems, so the first that many
  // of both together are among them.
  findings.first.reserve(std::min(findings.count, kMostListedProblems));
  std::size_t s = 0;
  std::size_t p = 0;
  while (findings.first.size() < kMostListedProblems &&
         (s < shapes.size() || p < pairs.first.size())) {
    const bool shapeFirst =
        p == pairs.first.size() || (s < shapes.size() && !Before(pairs.first[p], shapes[s]));
    findings.first.push_back(shapeFirst ? shapes[s++] : pairs.first[p++]);
  }
  return findings;
}

}  // namespace

std::vector<DrawingProblem> CheckLevel(const TMap& level, std::size_t* unlisted) {
  std::vector<DrawingProblem> first;  // of the start cell and the level-door row
  CheckStartAndLevelDoor(level, first);
  // In the order of the drawing, keeping the order found for equal places.
  for (std::size_t i = 1; i < first.size(); ++i) {
    for (std::size_t j = i; j > 0 && Before(first[j], first[j - 1]); --j) {
      std::swap(first[j], first[j - 1]);
    }
  }
  const Findings doorFindings = CheckDoors(level);
  const std::size_t doorsListed = std::min(
      doorFindings.count, kMostListedProblems - std::min(first.size(), kMostListedProblems));
  // Both lists are in the order of the drawing; merged, the start and level-door
  // problems come before a door problem at the same place.
  std::vector<DrawingProblem> problems;
  problems.reserve(first.size() + doorsListed);
  std::size_t i = 0;
  for (std::size_t d = 0; d < doorsListed; ++d) {
    DrawingProblem door = Build(doorFindings.first[d]);
    while (i < first.size() && !Before(door, first[i])) problems.push_back(std::move(first[i++]));
    problems.push_back(std::move(door));
  }
  while (i < first.size()) problems.push_back(std::move(first[i++]));
  if (unlisted != nullptr) *unlisted = doorFindings.count - doorsListed;
  return problems;
}

LevelReading ReadLevel(std::string_view drawing) {
  LevelReading reading;
  std::optional<TMap> level = ParseLevelDrawing(drawing, reading.problems, &reading.unlisted);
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
