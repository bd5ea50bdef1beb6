// The built-in level, drawn as it looks: one string per row, one character per column.
#include "game/level.h"

#include <string_view>

namespace quarvent {
namespace {

// Legend: '.' floor, '#' wall, 'D' door cell, 'T' trigger, 'E' exit.
// A building of nine rooms joined by 24 three-cell doors (rows 2..32), the
// ring of floor around it, the trigger row (row 35) and below it the corridor
// where the player starts, with the exit in row 48.
// clang-format off
constexpr std::string_view kLevelRows[BoardHeight] = {
  // 0000000000111111111122222222223333  column x
  // 0123456789012345678901234567890123
    "..................................",  // 0
    "..................................",  // 1
    "..###DDD#####DDD#####DDD########..",  // 2
    "..#......#........#........#...#..",  // 3
    "..#......#........D........#...#..",  // 4
    "..D......D........D........#...#..",  // 5
    "..D......D........D........#...#..",  // 6
    "..D......D........#........#...#..",  // 7
    "..#......#........#####DDD##...#..",  // 8
    "..#......#........#........#...#..",  // 9
    "..##DDD###........D........D...#..",  // 10
    "..#.....#.........D........D...#..",  // 11
    "..#.....D.........D........D...#..",  // 12
    "..#.....D.........#........#...#..",  // 13
    "..D.....D.........###DDD####...#..",  // 14
    "..D.....#..........#.......#...#..",  // 15
    "..D.....#..........D.......#...#..",  // 16
    "..#.....#..........D.......#...#..",  // 17
    "..#.....#..........D.......D...#..",  // 18
    "..#.....#..........#.......D...#..",  // 19
    "..#.....##DDD##DDD##.......D...#..",  // 20
    "..##DDD##.....#....#.......#...#..",  // 21
    "..#...........#....#.......#...#..",  // 22
    "..#...........#....#.......#...#..",  // 23
    "..#...........#....####DDD##...#..",  // 24
    "..#...........#............#...#..",  // 25
    "..#...........#............#...#..",  // 26
    "..#...........D............#...D..",  // 27
    "..#...........D............D...D..",  // 28
    "..#...........D............D...D..",  // 29
    "..#...........#............D...#..",  // 30
    "..#...........#............#...#..",  // 31
    "..#####DDD############DDD#######..",  // 32
    "..................................",  // 33
    "..................................",  // 34
    "##############TTTTTT##############",  // 35
    "............#........#............",  // 36
    "............#........#............",  // 37
    "............#........#............",  // 38
    "............#........#............",  // 39
    "............#........#............",  // 40
    "............#........#............",  // 41
    "............#........#............",  // 42
    "............#........#............",  // 43
    "............#........#............",  // 44
    "............#........#............",  // 45
    "............#........#............",  // 46
    "............#........#............",  // 47
    "............#EEEEEEEE#............",  // 48
    "............#........#............",  // 49
};
// clang-format on

constexpr Cell CellFromLegend(char c) {
  switch (c) {
    case '#': return cellWall;
    case 'D': return cellOpenDoor;
    case 'T': return cellTrigger;
    case 'E': return cellExit;
    default: return cellFloor;
  }
}

// A typo in the drawing (a short row, a stray character) fails the build.
constexpr bool DrawingIsWellFormed() {
  for (std::string_view row : kLevelRows) {
    if (row.size() != BoardWidth) return false;
    for (char c : row) {
      if (std::string_view(".#DTE").find(c) == std::string_view::npos) return false;
    }
  }
  return true;
}
static_assert(DrawingIsWellFormed(), "every level row has 34 cells of the legend .#DTE");

}  // namespace

TMap BuildLevel() {
  TMap map;
  for (int x = 0; x < BoardWidth; ++x) {
    for (int y = 0; y < BoardHeight; ++y) {
      const Cell cell = CellFromLegend(kLevelRows[y][x]);
      if (cell != cellFloor) map(x, y) = cell;
    }
  }
  return map;
}

}  // namespace quarvent
