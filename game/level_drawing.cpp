// Reads a level drawing line by line into a template board, and writes one back.
#include "game/level_drawing.h"

#include <algorithm>
#include <cstdio>

namespace quarvent {
namespace {

// A character as a message can show it, also when it is invisible.
std::string CharacterName(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (c == ' ') return "a space";
  if (c == '\t') return "a tab";
  if (c == '\r') return "a carriage return";
  if (byte > 0x20 && byte < 0x7F) return std::string("'") + c + "'";
  char hex[5];
  std::snprintf(hex, sizeof hex, "0x%02X", byte);
  return std::string("byte ") + hex;
}

// The problem of one line of the drawing, if it has one.
std::optional<DrawingProblem> CheckLine(std::string_view line, int lineNumber) {
  const std::size_t cells = std::min(line.size(), std::size_t{BoardWidth});
  for (std::size_t x = 0; x < cells; ++x) {
    if (!CellFromLegend(line[x])) {
      return DrawingProblem{lineNumber, int(x) + 1,
                            "unknown character " + CharacterName(line[x]) +
                                ": a cell is one of . # D T E (floor, wall, door, trigger, exit)"};
    }
  }
  if (line.size() != BoardWidth) {
    // Too short: where the missing cell should be; too long: the first extra one.
    const int column = int(cells) + 1;
    return DrawingProblem{lineNumber, column,
                          "line has " + std::to_string(line.size()) +
                              " characters, but a row has " + std::to_string(BoardWidth)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<TMap> ParseLevelDrawing(std::string_view text, DrawingProblem& problem) {
  if (text.empty()) {
    problem = {0, 0,
               "the file is empty, but a drawing has " + std::to_string(BoardHeight) +
                   " lines of " + std::to_string(BoardWidth) + " characters"};
    return std::nullopt;
  }
  TMap level;
  int y = 0;
  for (std::size_t start = 0; start < text.size(); ++y) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (y == BoardHeight) {
      problem = {y + 1, 1,
                 "more than " + std::to_string(BoardHeight) +
                     " lines, but a drawing has one line for each of the " +
                     std::to_string(BoardHeight) + " rows"};
      return std::nullopt;
    }
    if (std::optional<DrawingProblem> fault = CheckLine(line, y + 1)) {
      problem = std::move(*fault);
      return std::nullopt;
    }
    for (int x = 0; x < BoardWidth; ++x) level(x, y) = *CellFromLegend(line[x]);
  }
  if (y != BoardHeight) {
    problem = {y + 1, 1,
               "the drawing ends after " + std::to_string(y) + " lines, but it needs " +
                   std::to_string(BoardHeight) + ", one for each row"};
    return std::nullopt;
  }
  return level;
}

std::string WriteLevelDrawing(const TMap& level) {
  std::string text;
  text.reserve(BoardHeight * (BoardWidth + 1));
  for (int y = 0; y < BoardHeight; ++y) {
    for (int x = 0; x < BoardWidth; ++x) text += LegendOf(level(x, y));
    text += '\n';
  }
  return text;
}

std::string DescribeProblems(std::string_view fileName, const std::vector<DrawingProblem>& problems,
                             std::size_t limit) {
  std::string text;
  for (std::size_t i = 0; i < problems.size() && i < limit; ++i) {
    const DrawingProblem& p = problems[i];
    text += fileName;
    if (p.line > 0) text += ":" + std::to_string(p.line);
    if (p.line > 0 && p.column > 0) text += ":" + std::to_string(p.column);
    text += ": " + p.what + "\n";
  }
  if (problems.size() > limit) {
    text += fileName;
    text += ": and " + std::to_string(problems.size() - limit) + " more problems\n";
  }
  return text;
}

}  // namespace quarvent
