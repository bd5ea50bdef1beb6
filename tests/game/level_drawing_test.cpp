// Level drawings: the built-in level through writer and parser, and every way a drawing is refused.
#include "game/level_drawing.h"

#include <gtest/gtest.h>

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
  for (const std::string& text :
       {kBuiltIn, WithCrLf(kBuiltIn), kBuiltIn.substr(0, kBuiltIn.size() - 1)}) {
    DrawingProblem problem;
    const std::optional<TMap> level = ParseLevelDrawing(text, problem);
    ASSERT_TRUE(level) << problem.what;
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
  DrawingProblem problem;
  EXPECT_FALSE(ParseLevelDrawing(text, problem));
  EXPECT_EQ(problem.line, 8);
  EXPECT_EQ(problem.column, 8);
}

struct RefusedCase {
  const char* what;
  std::string drawing;
  int line;
  int column;
  const char* message;  // a part of the message
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

const std::string kRow(BoardWidth, '.');

const RefusedCase kRefused[] = {
    // The grid itself.
    {"empty file", "", 0, 0, "the file is empty"},
    {"49 lines", kBuiltIn.substr(0, 49 * (BoardWidth + 1)), 50, 1,
     "the drawing ends after 49 lines, but it needs 50"},
    {"51 lines", kBuiltIn + kRow + "\n", 51, 1, "more than 50 lines"},
    {"blank line at the end", kBuiltIn + "\n", 51, 1, "more than 50 lines"},
    {"line too long", "." + kBuiltIn, 1, 35, "line has 35 characters, but a row has 34"},
    {"line too short", kBuiltIn.substr(0, 11 * 35) + kBuiltIn.substr(11 * 35 + 1), 12, 34,
     "line has 33 characters, but a row has 34"},
    {"unknown letter", WithCell(6, 11, 'x'), 12, 7, "unknown character 'x'"},
    {"lower-case door", WithCell(5, 10, 'd'), 11, 6, "unknown character 'd'"},
    {"tab", WithCell(0, 3, '\t'), 4, 1, "unknown character a tab"},
    {"space", WithCell(33, 49, ' '), 50, 34, "unknown character a space"},
    {"carriage return inside a line", WithCell(20, 1, '\r'), 2, 21, "a carriage return"},
    {"UTF-8 letter", WithCell(2, 0, char(0xC3)), 1, 3, "unknown character byte 0xC3"},
    {"NUL byte", WithCell(9, 9, '\0'), 10, 10, "byte 0x00"},
    // The rules of a building.
    {"start cell is wall", WithCell(kStartX, kStartY, '#'), 47, 17,
     "the player starts on cell (16,46), which must be floor '.', not '#'"},
    {"start cell is an exit", WithCell(kStartX, kStartY, 'E'), 47, 17, "not 'E'"},
    {"level-door row has floor", WithCell(17, 35, '.'), 36, 18,
     "cell (17,35) is '.', but the level door, row 35 from column 14 to 19, must be trigger "
     "cells 'T'"},
    {"level-door row has wall at its end", WithCell(19, 35, '#'), 36, 20, "cell (19,35) is '#'"},
    {"door of two cells", WithCell(4, 10, '#'), 11, 6,
     "door of 2 cells: a door is 3 cells in a straight line"},
    {"door of one cell", WithCells(kBuiltIn, {{2, 5}, {2, 7}}, '#'), 7, 3, "door of 1 cell:"},
    {"door of four cells", WithCell(3, 10, 'D'), 11, 4, "door of 4 cells"},
    {"door with a cell beside it", WithCell(5, 11, 'D'), 11, 5, "door of 4 cells"},
    {"door of three cells that bends", WithCell(4, 10, '#').replace(11 * 35 + 5, 1, "D"), 11, 6,
     "door of 3 cells that bends"},
    {"door within reach of another along a wall",
     WithCells(kBuiltIn, {{31, 23}, {31, 24}, {31, 25}}, 'D'), 26, 32,
     "walking through door cell (31,25) would also close (31,27) of another door"},
    {"door within reach of another across a room",
     WithCells(kBuiltIn, {{3, 12}, {4, 12}, {5, 12}}, 'D'), 11, 5,
     "door cell (4,10) would also close (4,12) of another door"},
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
  EXPECT_NE(problem.what.find(c.message), std::string::npos) << problem.what;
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

TEST(DescribeProblems, NamesFileLineAndColumnAndCountsTheRest) {
  const std::vector<DrawingProblem> problems = {
      {12, 7, "unknown character 'x'"}, {0, 0, "is a FIFO, not a regular file"}, {3, 1, "c"}};
  EXPECT_EQ(DescribeProblems("level.txt", problems, 2),
            "level.txt:12:7: unknown character 'x'\n"
            "level.txt: is a FIFO, not a regular file\n"
            "level.txt: and 1 more problems\n");
  EXPECT_EQ(DescribeProblems("a.txt", {{5, 0, "whole line"}}), "a.txt:5: whole line\n");
}

}  // namespace
}  // namespace quarvent
