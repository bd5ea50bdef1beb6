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
  std::string said;  // one buffer for all, as a hundred problems may be rendered
  for (const DrawingProblem& problem : reading.problems) {
    const bool placed = problem.line >= 0 && problem.line <= BoardHeight + 1 &&
                        problem.column >= 0 && problem.column <= BoardWidth + 1;
    said.clear();
    RenderTo(said, problem.what);
    if (!placed || said.empty()) __builtin_trap();
  }
  if (reading.level.has_value() == !reading.problems.empty()) __builtin_trap();
  // The description lists at most ten problems, one a line, then one line with
  // how many more there are; never more than the check may list.
  if (reading.problems.size() > kMostListedProblems) __builtin_trap();
  const std::size_t found = reading.problems.size() + reading.unlisted;
  const std::string description = DescribeProblems("fuzz.txt", reading);
  std::size_t lines = 0;  // found by memchr, not compared one character at a time
  for (std::size_t at = description.find('\n'); at != std::string::npos;
       at = description.find('\n', at + 1)) {
    ++lines;
  }
  const std::size_t listed = std::min(found, kListedInDescription);
  if (lines != listed + (found > listed ? 1 : 0)) __builtin_trap();
  if (reading.level) {
    const LevelReading again = ReadLevel(WriteLevelDrawing(*reading.level));
    if (!again.level || *again.level != *reading.level) __builtin_trap();
  }
  return 0;
}
