// Reads a level drawing line by line into a template board, and writes one back.
#include "game/level_drawing.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace quarvent {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A character as a message can show it, also when it is invisible.
Message CharacterName(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (c == ' ') return QUARVENT_TEXT("Level", "(Leerzeichen)");
  if (c == '\t') return QUARVENT_TEXT("Level", "(Tabulator)");
  if (c == '\r') return QUARVENT_TEXT("Level", "(Wagenrücklauf)");
  if (byte > 0x20 && byte < 0x7F) return Message::Value(std::string("'") + c + "'");
  char hex[5];
  std::snprintf(hex, sizeof hex, "0x%02X", byte);
  return Message(QUARVENT_TEXT("Level", "(Byte %1)")).Arg(std::string(hex));
}

// The cell each byte draws, and which bytes draw none. Looked up rather than
// compared, so that a line is checked without a branch for each character:
// under a fuzzer's instrumentation every executed comparison is a call.
struct LegendTable {
  std::array<Cell, 256> cell{};
  std::array<unsigned char, 256> unknown{};
};
constexpr LegendTable MakeLegendTable() {
  LegendTable table;
  for (int byte = 0; byte < 256; ++byte) {
    const std::optional<Cell> cell = CellFromLegend(char(byte));
    table.cell[std::size_t(byte)] = cell.value_or(cellFloor);
    table.unknown[std::size_t(byte)] = cell ? 0 : 1;
  }
  return table;
}
constexpr LegendTable kLegend = MakeLegendTable();

constexpr std::size_t Byte(char c) { return static_cast<unsigned char>(c); }

// Whether the first `cells` characters of the line are all legend characters.
bool AllLegend(std::string_view line, std::size_t cells) {
  unsigned char unknown = 0;
  if (cells == std::size_t{BoardWidth}) {
    // A whole row, the usual case: a loop of fixed length the compiler unrolls.
    for (std::size_t x = 0; x < std::size_t{BoardWidth}; ++x)
      unknown |= kLegend.unknown[Byte(line[x])];
  } else {
    for (std::size_t x = 0; x < cells; ++x) unknown |= kLegend.unknown[Byte(line[x])];
  }
  return unknown == 0;
}

// The problems of one line of the drawing: its first unknown character, and
// its length when that is wrong.
void CheckLine(std::string_view line, int lineNumber, std::vector<DrawingProblem>& problems) {
  const std::size_t cells = std::min(line.size(), std::size_t{BoardWidth});
  if (!AllLegend(line, cells)) {
    std::size_t x = 0;
    while (kLegend.unknown[Byte(line[x])] == 0) ++x;
    problems.push_back(
        {lineNumber, int(x) + 1,
         Message(QUARVENT_TEXT("Level",
                               "unbekanntes Zeichen %1: ein Feld ist eines von . # D T E "
                               "(Boden, Wand, Tür, Auslöser, Ausgang)"))
             .Arg(CharacterName(line[x]))});
  }
  if (line.size() != BoardWidth) {
    // Too short: where the missing cell should be; too long: the first extra one.
    const int column = int(cells) + 1;
    problems.push_back(
        {lineNumber, column,
         Message(QUARVENT_TEXT("Level", "die Zeile hat %1 Zeichen, aber eine Reihe hat %2"))
             .Arg(int(line.size()))
             .Arg(BoardWidth)});
  }
}

}  // namespace

std::optional<TMap> ParseLevelDrawing(std::string_view text, std::vector<DrawingProblem>& problems,
                                      std::size_t* unlisted) {
  const std::size_t problemsBefore = problems.size();
  if (text.empty()) {
    problems.push_back(
        {0, 0,
         Message(QUARVENT_TEXT("Level",
                               "die Datei ist leer, aber eine Zeichnung hat %1 Zeilen mit je %2 "
                               "Zeichen"))
             .Arg(BoardHeight)
             .Arg(BoardWidth)});
    return std::nullopt;
  }
  if (text.starts_with(kByteOrderMark)) {
    // Editors that add it do not show it; the grid behind it may be fine.
    problems.push_back(
        {1, 1,
         QUARVENT_TEXT("Level",
                       "die Datei beginnt mit einer UTF-8-Byte-Order-Mark (EF BB BF): speichern "
                       "Sie die Zeichnung ohne sie")});
    text.remove_prefix(kByteOrderMark.size());
  }
  TMap level;
  int y = 0;
  for (std::size_t start = 0; start < text.size(); ++y) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (y == BoardHeight) {
      // One empty line after the last row, as many editors leave it, is no row.
      if (line.empty() && start >= text.size()) break;
      problems.push_back(
          {y + 1, 1,
           Message(QUARVENT_TEXT("Level",
                                 "mehr als %1 Zeilen, aber eine Zeichnung hat eine Zeile für "
                                 "jede der %1 Reihen"))
               .Arg(BoardHeight)});
      return std::nullopt;
    }
    CheckLine(line, y + 1, problems);
    // Every finding counts against the bound, the byte-order mark's too; a line's
    // second finding beyond it is only counted, and the rest is not parsed.
    if (problems.size() - problemsBefore >= kMostDrawingProblems) {
      const std::size_t over = problems.size() - problemsBefore - kMostDrawingProblems;
      problems.resize(problems.size() - over);
      if (unlisted != nullptr) *unlisted += over;
      return std::nullopt;
    }
    if (problems.size() == problemsBefore) {
      for (int x = 0; x < BoardWidth; ++x) level(x, y) = kLegend.cell[Byte(line[x])];
    }
  }
  if (y != BoardHeight) {
    // One line is said in the singular, in German as in English.
    Message ends = y == 1 ? Message(QUARVENT_TEXT("Level",
                                                  "die Zeichnung endet nach 1 Zeile, braucht "
                                                  "aber %1, eine für jede Reihe"))
                                .Arg(BoardHeight)
                          : Message(QUARVENT_TEXT("Level",
                                                  "die Zeichnung endet nach %1 Zeilen, braucht "
                                                  "aber %2, eine für jede Reihe"))
                                .Arg(y)
                                .Arg(BoardHeight);
    problems.push_back({y + 1, 1, std::move(ends)});
  }
  if (problems.size() != problemsBefore) return std::nullopt;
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
                             TranslateText translate, std::size_t limit, std::size_t unlisted) {
  // An empty name (--level "") is shown as the shell writes it, so that every
  // line still starts with the name.
  if (fileName.empty()) fileName = "''";
  std::string text;
  for (std::size_t i = 0; i < problems.size() && i < limit; ++i) {
    const DrawingProblem& p = problems[i];
    text += fileName;
    if (p.line > 0) {
      text += ':';
      text += std::to_string(p.line);
    }
    if (p.line > 0 && p.column > 0) {
      text += ':';
      text += std::to_string(p.column);
    }
    text += ": ";
    RenderTo(text, p.what, translate);
    text += '\n';
  }
  const std::size_t more = problems.size() - std::min(problems.size(), limit) + unlisted;
  if (more > 0) {
    text += fileName;
    text += ": ";
    RenderTo(text, Message(QUARVENT_TEXT("Level", "und %1 weitere")).Arg(std::to_string(more)),
             translate);
    text += '\n';
  }
  return text;
}

}  // namespace quarvent
