// Reads the drawing or generates the building that the command line asks for.
#include "app/starting_level.h"

#include <QFileInfo>

#include "game/level.h"
#include "game/level_file.h"
#include "game/rules.h"
#include "generator/generator.h"
#include "l10n/translation.h"
#include "solver/plan.h"
#include "solver/verdict_text.h"

namespace quarvent {

using l10n::Tr;

StartingLevel ChooseLevel(const CommandLine& options, std::uint64_t (*freshSeed)()) {
  StartingLevel start;
  if (options.levelFile) {
    const LevelReading reading = LoadLevelFile(*options.levelFile);
    start.level = reading.level;
    start.errors = DescribeProblems(*options.levelFile, reading, l10n::TranslateText);
    start.building = QFileInfo(QFile::decodeName(options.levelFile->c_str())).fileName();
    if (start.level) {
      // The checks keep out what the game cannot play, not every building that cannot be
      // won; such a building still plays, but the designer learns why it cannot be won.
      const solver::Solution solution = solver::Solve(*start.level, {kStartX, kStartY});
      if (!solution.plan) {
        start.errors =
            *options.levelFile + ": " +
            l10n::Rendered(Message(QUARVENT_TEXT("Level", "kann nicht gewonnen werden: %1"))
                               .Arg(solver::WhyUnwinnable(solution.verdict))) +
            "\n";
      }
    }
  } else if (options.random) {
    const std::uint64_t seed = options.seed ? *options.seed : freshSeed();
    const QString building = Tr("Window", "Gebäude %1").arg(seed);
    if (!options.seed) start.output = building.toUtf8().toStdString() + "\n";
    start.building = building;
    if (const std::optional<generator::Building> generated = generator::GenerateBuilding(seed)) {
      start.level = generated->level;
    } else {
      start.errors =
          Tr("Window", "quarvent: kein zu gewinnendes Gebäude für die Nummer %1 gefunden")
              .arg(seed)
              .toUtf8()
              .toStdString() +
          "\n";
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
