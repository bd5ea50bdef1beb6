// Level drawings: a building as text, read and written alike by the game, the solver and the
// generator.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/board.h"
#include "game/message.h"

namespace quarvent {

// A drawing has one line per row, from row 0 at the top, and one character
// per cell, from column 0 at the left: '.' floor, '#' wall, 'D' door cell,
// 'T' trigger, 'E' exit. Lines end in "\n" or "\r\n"; the last line may lack
// its line end, and one empty line may follow the last row.

// The largest drawing: every line with a CRLF ending, and an empty line after
// the last. A longer file cannot be a drawing, so nothing more is ever read.
inline constexpr std::size_t kMaxDrawingBytes = BoardHeight * (BoardWidth + 2) + 2;

constexpr std::optional<Cell> CellFromLegend(char c) {
  switch (c) {
    case '.':
      return cellFloor;
    case '#':
      return cellWall;
    case 'D':
      return cellOpenDoor;
    case 'T':
      return cellTrigger;
    case 'E':
      return cellExit;
    default:
      return std::nullopt;
  }
}

// The legend character of a cell code; '?' for codes that only a live board
// holds (player, closed door, level door), which no drawing can show.
constexpr char LegendOf(Cell cell) {
  switch (cell) {
    case cellFloor:
      return '.';
    case cellWall:
      return '#';
    case cellOpenDoor:
      return 'D';
    case cellTrigger:
      return 'T';
    case cellExit:
      return 'E';
    default:
      return '?';
  }
}

// What is wrong with a drawing, and where, counted from 1 as editors do. Line
// 0 means the file as a whole; column 0 the line as a whole.
struct DrawingProblem {
  int line = 0;
  int column = 0;
  Message what;
  friend bool operator==(const DrawingProblem&, const DrawingProblem&) = default;
};

// The cell (x, y) of the board as a place in the drawing.
inline DrawingProblem ProblemAtCell(int x, int y, Message what) {
  return {y + 1, x + 1, std::move(what)};
}

// At most this many problems of one drawing are listed, whatever found them.
inline constexpr std::size_t kMostDrawingProblems = 100;

// Reads the grid of a drawing; checks only its shape and its characters. On
// a malformed drawing returns nothing and names the faults in `problems`, at
// most two for each line, in the order of the drawing. At most
// kMostDrawingProblems are added, the notice of a byte-order mark included;
// parsing stops there, and a finding of that last line beyond them is added
// to `*unlisted`.
std::optional<TMap> ParseLevelDrawing(std::string_view text, std::vector<DrawingProblem>& problems,
                                      std::size_t* unlisted = nullptr);

// The drawing of a level template, "\n" after every line. Cell codes that no
// drawing can show come out as '?', which the parser refuses.
std::string WriteLevelDrawing(const TMap& level);

// "level.txt:12:7: what", or "level.txt: what" for the file as a whole; one
// line per problem, at most `limit` of them, then how many more there are
// (`unlisted` counts those found but not in `problems`). The messages are
// rendered with `translate`.
inline constexpr std::size_t kListedInDescription = 10;
std::string DescribeProblems(std::string_view fileName, const std::vector<DrawingProblem>& problems,
                             TranslateText translate = SourceText,
                             std::size_t limit = kListedInDescription, std::size_t unlisted = 0);

}  // namespace quarvent
