// Reads the drawing or generates the building that the command line asks for.
#include "app/starting_level.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <cstdio>

#include "files/regular_file.h"
#include "game/level.h"
#include "game/level_file.h"
#include "game/rules.h"
#include "generator/generator.h"
#include "l10n/translation.h"
#include "solver/plan.h"
#include "solver/verdict_text.h"

namespace quarvent {

using l10n::Tr;

namespace {

// A drawing is known in the records by the SHA-256 of its bytes, so that the
// same drawing under any name or path counts as one building.
std::string DrawingRecordName(const std::string& file) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadRegularFile(file, kMaxDrawingBytes);
  if (!bytes) return "builtin";
  const QByteArray data(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
  return "sha256:" +
         QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string RandomRecordName(std::uint64_t seed) { return "random:" + std::to_string(seed); }

}  // namespace

StartingLevel ChooseLevel(const CommandLine& options, std::uint64_t (*freshSeed)()) {
  StartingLevel start;
  if (options.levelFile) {
    const LevelReading reading = LoadLevelFile(*options.levelFile);
    start.level = reading.level;
    start.errors = DescribeProblems(*options.levelFile, reading, l10n::TranslateText);
    start.building = QFileInfo(QFile::decodeName(options.levelFile->c_str())).fileName();
    if (start.level) {
      start.recordName = DrawingRecordName(*options.levelFile);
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
    start.recordName = RandomRecordName(seed);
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

std::optional<Building> NextGeneratedBuilding(std::uint64_t (*freshSeed)()) {
  // Almost every number gives a building; a few tries make sure one comes.
  constexpr int kTries = 8;
  for (int i = 0; i < kTries; ++i) {
    const std::uint64_t seed = freshSeed();
    const std::optional<generator::Building> generated = generator::GenerateBuilding(seed);
    if (!generated) continue;
    const QString title = Tr("Window", "Gebäude %1").arg(seed);
    std::fputs((title.toUtf8().toStdString() + "\n").c_str(), stdout);
    std::fflush(stdout);
    return Building{generated->level, title.toStdString(), RandomRecordName(seed), true};
  }
  return std::nullopt;
}

std::optional<Building> NextGeneratedBuilding() {
  return NextGeneratedBuilding(generator::FreshSeed);
}

StartingLevel ChooseLevel(const CommandLine& options) {
  return ChooseLevel(options, generator::FreshSeed);
}

}  // namespace quarvent
