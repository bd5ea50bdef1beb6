// Fuzz target: any bytes as a level drawing, parsed and checked; what is accepted writes back the
// same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/level_check.h"
#include "game/level_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quarvent;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const LevelReading reading = ReadLevel(text);
  // Every refusal names a place that exists in a drawing (or the whole file) and says something.
  for (const DrawingProblem& problem : reading.problems) {
    const bool placed = problem.line >= 0 && problem.line <= BoardHeight + 1 &&
                        problem.column >= 0 && problem.column <= BoardWidth + 1;
    if (!placed || Render(problem.what).empty()) __builtin_trap();
  }
  if (reading.level.has_value() == !reading.problems.empty()) __builtin_trap();
  // The description lists at most ten problems, one a line, then one line with
  // how many more there are; never more than the check may list.
  if (reading.problems.size() > kMostListedProblems) __builtin_trap();
  const std::size_t found = reading.problems.size() + reading.unlisted;
  const std::string description = DescribeProblems("fuzz.txt", reading);
  const std::size_t lines = std::size_t(std::count(description.begin(), description.end(), '\n'));
  const std::size_t listed = std::min(found, kListedInDescription);
  if (lines != listed + (found > listed ? 1 : 0)) __builtin_trap();
  if (reading.level) {
    const LevelReading again = ReadLevel(WriteLevelDrawing(*reading.level));
    if (!again.level || *again.level != *reading.level) __builtin_trap();
  }
  return 0;
}
