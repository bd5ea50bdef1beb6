// Checks that a level template is a building the game can play, and says where it is not.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/board.h"
#include "game/level_drawing.h"

namespace quarvent {

// The problems of a level, in the order of the drawing (line by line). None
// for a playable building:
//  - the player's start cell is floor;
//  - the level-door row is trigger cells throughout;
//  - every door (4-connected run of door cells) is 3 cells in a straight line;
//  - no door cell's closing positions reach a cell of another door, so
//    walking through a door closes that door and no other.
// Whether the building can be won is the solver's question, not this one's.
// At most kMostListedProblems are listed (the first in the drawing's order); how
// many more were found goes to `unlisted`, without their messages being made.
inline constexpr std::size_t kMostListedProblems = kMostDrawingProblems;
std::vector<DrawingProblem> CheckLevel(const TMap& level, std::size_t* unlisted = nullptr);

// Parses and checks a drawing: the level, or nothing and every problem found
// (those of parsing alone when the grid is malformed, since it cannot be checked).
struct LevelReading {
  std::optional<TMap> level;
  std::vector<DrawingProblem> problems;
  std::size_t unlisted = 0;  // problems found beyond those listed
};
LevelReading ReadLevel(std::string_view drawing);

// The reading's problems as DescribeProblems lists them, counting the unlisted
// ones in the closing "and N more".
std::string DescribeProblems(std::string_view fileName, const LevelReading& reading,
                             TranslateText translate = SourceText);

}  // namespace quarvent
