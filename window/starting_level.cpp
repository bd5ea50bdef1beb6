// Reads the drawing or generates the building that the command line asks for.
#include "window/starting_level.h"

#include "game/level.h"
#include "game/level_file.h"
#include "generator/generator.h"

namespace quarvent {

// Fills one StartingLevel from the options: a level file wins over a random building, and the
// built-in level is the fallback; messages go back as strings in the result and are not printed
// here.
StartingLevel ChooseLevel(const CommandLine& options, std::uint64_t (*freshSeed)()) {
  StartingLevel start;
  if (options.levelFile) {
    const LevelReading reading = LoadLevelFile(*options.levelFile);
    start.level = reading.level;
    start.errors = DescribeProblems(*options.levelFile, reading.problems);
  } else if (options.random) {
    // The test is whether a seed was given, not its value, so a given 0 is used and freshSeed is
    // not called.
    const std::uint64_t seed = options.seed ? *options.seed : freshSeed();
    if (!options.seed) start.output = "Gebäude " + std::to_string(seed) + "\n";
    if (const std::optional<generator::Building> building = generator::GenerateBuilding(seed)) {
      start.level = building->level;
    } else {
      start.errors =
          "quarvent: no winnable building found for number " + std::to_string(seed) + "\n";
    }
  } else {
    start.level = BuildLevel();
  }
  return start;
}

StartingLevel ChooseLevel(const CommandLine& options) {
  return ChooseLevel(options, generator::FreshSeed);
}

}  // namespace quarvent
