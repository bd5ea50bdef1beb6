// Level drawings: the built-in level through writer and parser, and every way a drawing is refused.
#include "game/level_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/level.h"
#include "game/level_check.h"
#include "game/rules.h"

namespace quarvent {
namespace {

const std::string kBuiltIn = WriteLevelDrawing(BuildLevel());

// The built-in drawing with cell (x, y) drawn as `c`.
std::string WithCell(int x, int y, char c) {
  std::string text = kBuiltIn;
  text[std::size_t(y) * (BoardWidth + 1) + std::size_t(x)] = c;
  return text;
}

std::string WithCells(std::string text, std::initializer_list<std::pair<int, int>> cells, char c) {
  for (const auto& [x, y] : cells) text[std::size_t(y) * (BoardWidth + 1) + std::size_t(x)] = c;
  return text;
}

std::string WithCrLf(const std::string& text) {
  std::string crlf;
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crlf;
}

TEST(LevelDrawing, BuiltInLevelRoundTripsThroughWriterAndParser) {
  ASSERT_EQ(kBuiltIn.size(), std::size_t(BoardHeight * (BoardWidth + 1)));
  // Also without the last line end, and with one empty line after the last row.
  for (const std::string& text :
       {kBuiltIn, WithCrLf(kBuiltIn), kBuiltIn.substr(0, kBuiltIn.size() - 1), kBuiltIn + "\n",
        WithCrLf(kBuiltIn) + "\r\n"}) {
    std::vector<DrawingProblem> problems;
    const std::optional<TMap> level = ParseLevelDrawing(text, problems);
    ASSERT_TRUE(level) << DescribeProblems("level.txt", problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(*level, BuildLevel());
    EXPECT_EQ(WriteLevelDrawing(*level), kBuiltIn);
  }
  EXPECT_TRUE(CheckLevel(BuildLevel()).empty());
}

// Row y is line y + 1 and column x is character x + 1 of that line.
TEST(LevelDrawing, WriterPutsEachCellAtItsRowAndColumn) {
  TMap level;
  level(0, 0) = cellWall;
  level(33, 0) = cellOpenDoor;
  level(5, 17) = cellTrigger;
  level(33, 49) = cellExit;
  level(7, 7) = cellPlayer;  // no drawing shows a player
  const std::string text = WriteLevelDrawing(level);
  const auto at = [&](int x, int y) { return text[std::size_t(y) * (BoardWidth + 1) + x]; };
  EXPECT_EQ(at(0, 0), '#');
  EXPECT_EQ(at(33, 0), 'D');
  EXPECT_EQ(at(5, 17), 'T');
  EXPECT_EQ(at(33, 49), 'E');
  EXPECT_EQ(at(7, 7), '?');
  EXPECT_EQ(at(1, 0), '.');
  std::vector<DrawingProblem> problems;
  EXPECT_FALSE(ParseLevelDrawing(text, problems));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].line, 8);
  EXPECT_EQ(problems[0].column, 8);
}

struct RefusedCase {
  const char* what;
  std::string drawing;
  int line;
  int column;
  const char* message;  // a part of the message, in the game's own language
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

const std::string kRow(BoardWidth, '.');

const RefusedCase kRefused[] = {
    // The grid itself.
    {"empty file", "", 0, 0, "die Datei ist leer"},
    {"49 lines", kBuiltIn.substr(0, 49 * (BoardWidth + 1)), 50, 1,
     "die Zeichnung endet nach 49 Zeilen, braucht aber 50"},
    {"51 lines", kBuiltIn + kRow + "\n", 51, 1, "mehr als 50 Zeilen"},
    {"two blank lines at the end", kBuiltIn + "\n\n", 51, 1, "mehr als 50 Zeilen"},
    {"byte-order mark", "\xEF\xBB\xBF" + kBuiltIn, 1, 1, "UTF-8-Byte-Order-Mark (EF BB BF)"},
    {"line too long", "." + kBuiltIn, 1, 35, "die Zeile hat 35 Zeichen, aber eine Reihe hat 34"},
    {"line too short", kBuiltIn.substr(0, 11 * 35) + kBuiltIn.substr(11 * 35 + 1), 12, 34,
     "die Zeile hat 33 Zeichen, aber eine Reihe hat 34"},
    {"unknown letter", WithCell(6, 11, 'x'), 12, 7, "unbekanntes Zeichen 'x'"},
    {"lower-case door", WithCell(5, 10, 'd'), 11, 6, "unbekanntes Zeichen 'd'"},
    {"tab", WithCell(0, 3, '\t'), 4, 1, "unbekanntes Zeichen (Tabulator)"},
    {"space", WithCell(33, 49, ' '), 50, 34, "unbekanntes Zeichen (Leerzeichen)"},
    {"carriage return inside a line", WithCell(20, 1, '\r'), 2, 21, "(Wagenrücklauf)"},
    {"UTF-8 letter", WithCell(2, 0, char(0xC3)), 1, 3, "unbekanntes Zeichen (Byte 0xC3)"},
    {"NUL byte", WithCell(9, 9, '\0'), 10, 10, "(Byte 0x00)"},
    // The rules of a building.
    {"start cell is wall", WithCell(kStartX, kStartY, '#'), 47, 17,
     "der Spieler beginnt auf Feld (16,46), das Boden '.' sein muss, nicht '#'"},
    {"start cell is an exit", WithCell(kStartX, kStartY, 'E'), 47, 17, "nicht 'E'"},
    {"level-door row has floor", WithCell(17, 35, '.'), 36, 18,
     "Feld (17,35) ist '.', aber die Leveltür, Reihe 35 von Spalte 14 bis 19, muss aus "
     "Auslösefeldern 'T' bestehen"},
    {"level-door row has wall at its end", WithCell(19, 35, '#'), 36, 20, "Feld (19,35) ist '#'"},
    {"door of two cells", WithCell(4, 10, '#'), 11, 6,
     "Tür aus 2 Feldern: eine Tür sind 3 Felder in gerader Linie"},
    {"door of one cell", WithCells(kBuiltIn, {{2, 5}, {2, 7}}, '#'), 7, 3, "Tür aus 1 Feld:"},
    {"door of four cells", WithCell(3, 10, 'D'), 11, 4, "Tür aus 4 Feldern"},
    {"door with a cell beside it", WithCell(5, 11, 'D'), 11, 5, "Tür aus 4 Feldern"},
    {"door of three cells that bends", WithCell(4, 10, '#').replace(11 * 35 + 5, 1, "D"), 11, 6,
     "Tür aus 3 Feldern, die abknickt"},
    {"door within reach of another along a wall",
     WithCells(kBuiltIn, {{31, 23}, {31, 24}, {31, 25}}, 'D'), 26, 32,
     "der Gang durch Türfeld (31,25) schlösse auch (31,27) einer anderen Tür"},
    {"door within reach of another across a room",
     WithCells(kBuiltIn, {{3, 12}, {4, 12}, {5, 12}}, 'D'), 11, 5,
     "Türfeld (4,10) schlösse auch (4,12) einer anderen Tür"},
};

class RefusedDrawing : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedDrawing, SaysWhatIsWrongAndWhere) {
  const RefusedCase& c = GetParam();
  const LevelReading reading = ReadLevel(c.drawing);
  EXPECT_FALSE(reading.level);
  ASSERT_EQ(reading.problems.size(), 1u) << DescribeProblems("level.txt", reading.problems);
  const DrawingProblem& problem = reading.problems.front();
  EXPECT_EQ(problem.line, c.line);
  EXPECT_EQ(problem.column, c.column);
  const std::string text = Render(problem.what);
  EXPECT_NE(text.find(c.message), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedDrawing, ::testing::ValuesIn(kRefused),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// A door cell two cells from another door in a straight line is refused, at
// three it is not: exactly the reach of the door rule.
TEST(LevelCheck, DoorRuleReachesTwoCellsInLineAndNoFurther) {
  struct Case {
    int gapCells;
    bool refused;
  };
  for (const Case c : {Case{1, true}, Case{2, false}, Case{3, false}}) {
    SCOPED_TRACE(c.gapCells);
    // A second door on the right outer wall above the one at (31,27..29).
    const int last = 27 - 1 - c.gapCells;
    const std::string text = WithCells(kBuiltIn, {{31, last - 2}, {31, last - 1}, {31, last}}, 'D');
    EXPECT_EQ(!ReadLevel(text).problems.empty(), c.refused);
  }
}

TEST(LevelCheck, ListsEveryProblemInTheOrderOfTheDrawing) {
  std::string text = WithCell(kStartX, kStartY, '#');
  text = WithCells(text, {{2, 5}}, '#');    // leaves a door of 2 cells, line 7
  text = WithCells(text, {{14, 35}}, '.');  // level-door row, line 36
  const LevelReading reading = ReadLevel(text);
  ASSERT_EQ(reading.problems.size(), 3u);
  EXPECT_EQ(reading.problems[0].line, 7);
  EXPECT_EQ(reading.problems[1].line, 36);
  EXPECT_EQ(reading.problems[2].line, 47);
}

// A malformed grid names every line that is wrong, not only the first.
TEST(LevelDrawing, NamesEveryMalformedLine) {
  std::string text = WithCell(6, 11, 'x');  // line 12: an unknown character
  text.insert(3 * 35, "\t");                // line 4: an unknown character, and too long
  text = "\xEF\xBB\xBF" + text + "\n\n";    // a byte-order mark first, two empty lines last
  const LevelReading reading = ReadLevel(text);
  EXPECT_FALSE(reading.level);
  std::vector<std::pair<int, int>> places;
  for (const DrawingProblem& p : reading.problems) places.emplace_back(p.line, p.column);
  EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{1, 1}, {4, 1}, {4, 35}, {12, 7}, {51, 1}}))
      << DescribeProblems("level.txt", reading.problems);
}

TEST(LevelDrawing, AByteOrderMarkAloneIsNamedAsSuch) {
  const LevelReading reading = ReadLevel("\xEF\xBB\xBF" + kBuiltIn);
  ASSERT_EQ(reading.problems.size(), 1u);
  EXPECT_EQ(Render(reading.problems[0].what),
            "die Datei beginnt mit einer UTF-8-Byte-Order-Mark (EF BB BF): speichern Sie die "
            "Zeichnung ohne sie");
}

// A file of garbage is not parsed to its end: every finding counts against the bound, the
// byte-order mark's notice too, and the "and N more" under the list agrees with it.
TEST(LevelDrawing, ListsAtMostAHundredLineProblems) {
  struct Case {
    const char* name;
    std::string drawing;
  };
  std::string wideRows;
  for (int y = 0; y < BoardHeight; ++y) wideRows += std::string(40, 'x') + "\n";
  std::string markAndShortRows = "\xEF\xBB\xBF";
  for (int y = 0; y < 100; ++y) markAndShortRows += "x\n";
  const Case cases[] = {{"rows of 40 x", wideRows},
                        {"a mark, then 100 rows of one x", markAndShortRows}};
  for (const Case& c : cases) {
    const LevelReading reading = ReadLevel(c.drawing);
    ASSERT_EQ(reading.problems.size(), kMostListedProblems) << c.name;
    const std::string text = DescribeProblems("a.txt", reading);
    const std::string more = "a.txt: und " +
                             std::to_string(reading.problems.size() + reading.unlisted - 10) +
                             " weitere\n";
    EXPECT_TRUE(text.ends_with(more)) << c.name << "\n" << text;
  }
}

// A checkerboard of door cells breaks the door rules thousands of times in 1.7 KB: the
// check lists the first hundred in the drawing's order and only counts the others.
TEST(LevelCheck, ListsAtMostAHundredProblemsAndCountsTheRest) {
  std::string board;
  for (int y = 0; y < BoardHeight; ++y) {
    for (int x = 0; x < BoardWidth; ++x) board += (x + y) % 2 == 0 ? 'D' : '.';
    board += '\n';
  }
  const LevelReading reading = ReadLevel(board);
  ASSERT_FALSE(reading.level);
  ASSERT_EQ(reading.problems.size(), kMostListedProblems);
  EXPECT_GT(reading.unlisted, 2000u);
  for (std::size_t i = 1; i < reading.problems.size(); ++i) {
    const DrawingProblem& a = reading.problems[i - 1];
    const DrawingProblem& b = reading.problems[i];
    EXPECT_LE(std::pair(a.line, a.column), std::pair(b.line, b.column)) << i;
  }
  // The first problem of the drawing leads the list.
  EXPECT_EQ(std::pair(reading.problems[0].line, reading.problems[0].column), std::pair(1, 1));
  const std::string text = DescribeProblems("board.txt", reading);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
  const std::string more = "board.txt: und " +
                           std::to_string(reading.problems.size() + reading.unlisted - 10) +
                           " weitere\n";
  EXPECT_TRUE(text.ends_with(more)) << text;
}

// The words around the file name and the line count, in the cases that need their own.
TEST(DescribeProblems, NamesAnEmptyFileNameAndOneLineInTheSingular) {
  struct Case {
    std::string fileName;
    std::string drawing;
    std::string described;
  };
  const Case cases[] = {
      {"", std::string(), "'': die Datei ist leer"},
      {"a.txt", kBuiltIn.substr(0, BoardWidth + 1),
       "a.txt:2:1: die Zeichnung endet nach 1 Zeile, braucht aber 50, eine für jede Reihe\n"},
      {"a.txt", kBuiltIn.substr(0, 2 * (BoardWidth + 1)),
       "a.txt:3:1: die Zeichnung endet nach 2 Zeilen, braucht aber 50, eine für jede Reihe\n"},
  };
  for (const Case& c : cases) {
    const std::string text = DescribeProblems(c.fileName, ReadLevel(c.drawing));
    EXPECT_TRUE(text.starts_with(c.described)) << text;
  }
}

TEST(DescribeProblems, NamesFileLineAndColumnAndCountsTheRest) {
  const std::vector<DrawingProblem> problems = {{12, 7, Message::Value("unknown character 'x'")},
                                                {0, 0, Message::Value("is a FIFO")},
                                                {3, 1, Message::Value("c")}};
  EXPECT_EQ(DescribeProblems("level.txt", problems, SourceText, 2),
            "level.txt:12:7: unknown character 'x'\n"
            "level.txt: is a FIFO\n"
            "level.txt: und 1 weitere\n");
  EXPECT_EQ(DescribeProblems("a.txt", {{5, 0, Message::Value("whole line")}}),
            "a.txt:5: whole line\n");
}

// Every marked text goes through the translation, the values that fill it only where they are
// marked texts themselves.
TEST(DescribeProblems, TranslatesTheTextAndTheMarkedValuesInIt) {
  const TranslateText shout = [](const char* context, const std::string& source) {
    std::string text = std::string(context) + ":";
    for (const char c : source) text += char(std::toupper(static_cast<unsigned char>(c)));
    return text;
  };
  const std::vector<DrawingProblem> problems = {
      {4, 1, Message("zeichen %1 in %2").Arg(Message("ein tab")).Arg(std::string("x%1y"))}};
  EXPECT_EQ(DescribeProblems("f.txt", problems, shout),
            "f.txt:4:1: Level:ZEICHEN Level:EIN TAB IN x%1y\n");
}

}  // namespace
}  // namespace quarvent
