// Reads the drawing or generates the building that the command line asks for.
#include "app/starting_level.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <cstdio>
#include <ctime>

#include "files/regular_file.h"
#include "game/level.h"
#include "game/level_file.h"
#include "game/rules.h"
#include "generator/daily.h"
#include "generator/generator.h"
#include "l10n/translation.h"
#include "records/record_line.h"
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

QString DifficultyWord(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy:
      return Tr("Window", "leicht");
    case Difficulty::Normal:
      return Tr("Window", "normal");
    case Difficulty::Hard:
      return Tr("Window", "schwer");
  }
  return {};
}

// "Nr. 7 – leicht": the number to play it again by, and how hard it is. Short, so that the
// window manager shows the whole title beside the game's own.
QString GeneratedTitle(std::uint64_t number, Difficulty difficulty) {
  return Tr("Window", "Nr. %1 – %2").arg(number).arg(DifficultyWord(difficulty));
}

QString DailyTitle(CivilDate date, std::uint64_t number) {
  return Tr("Window", "Tag %1 (Nr. %2)").arg(QString::fromStdString(DateText(date))).arg(number);
}

Building GeneratedBuilding(const generator::Building& generated, const QString& title,
                           std::string recordName, Difficulty difficulty) {
  return Building{generated.level, title.toStdString(),      std::move(recordName), true,
                  difficulty,      EscapeSeconds(difficulty)};
}

std::string NoBuildingLine(std::uint64_t seed) {
  return Tr("Window", "quarvent: kein zu gewinnendes Gebäude für die Nummer %1 gefunden")
             .arg(seed)
             .toUtf8()
             .toStdString() +
         "\n";
}

// The building of the day `date`, as D and --daily play it.
Building GameOfTheDay(CivilDate date, const generator::DailyBuilding& daily) {
  return GeneratedBuilding(daily.building, DailyTitle(date, daily.number),
                           std::string(records::kDailyPrefix) + DateText(date),
                           generator::kDailyDifficulty);
}

}  // namespace

StartingLevel ChooseLevel(const CommandLine& options, Difficulty difficulty,
                          std::uint64_t (*freshSeed)(), CivilDate today) {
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
    if (!options.seed)
      start.output = Tr("Window", "Gebäude %1").arg(seed).toUtf8().toStdString() + "\n";
    start.building = GeneratedTitle(seed, difficulty);
    start.recordName = RandomRecordName(seed);
    start.difficulty = difficulty;
    start.escapeSeconds = EscapeSeconds(difficulty);
    if (const std::optional<generator::Building> generated =
            generator::GenerateBuilding(seed, difficulty)) {
      start.level = generated->level;
    } else {
      start.errors = NoBuildingLine(seed);
    }
  } else if (options.daily) {
    const CivilDate date = options.dailyDate.value_or(today);
    if (std::optional<generator::DailyBuilding> daily = generator::GenerateDailyBuilding(date)) {
      const Building building = GameOfTheDay(date, *daily);
      start.level = building.level;
      start.building = QString::fromStdString(building.title);
      start.recordName = building.recordName;
      start.difficulty = building.difficulty;
      start.escapeSeconds = building.escapeSeconds;
    } else {
      start.errors = Tr("Window", "quarvent: kein Gebäude des Tages für %1 gefunden")
                         .arg(QString::fromStdString(DateText(date)))
                         .toUtf8()
                         .toStdString() +
                     "\n";
    }
  } else {
    start.level = BuildLevel();
  }
  return start;
}

GeneratedBuildings::GeneratedBuildings(std::uint64_t (*freshSeed)()) : freshSeed_(freshSeed) {}
GeneratedBuildings::GeneratedBuildings() : GeneratedBuildings(generator::FreshSeed) {}

std::optional<Building> GeneratedBuildings::Fresh(Difficulty difficulty) {
  // Almost every number gives a building; a few tries make sure one comes.
  constexpr int kTries = 8;
  for (int i = 0; i < kTries; ++i) {
    const std::uint64_t seed = freshSeed_();
    if (std::optional<Building> building = Numbered(seed, difficulty)) {
      const QString told = Tr("Window", "Gebäude %1").arg(seed);
      std::fputs((told.toUtf8().toStdString() + "\n").c_str(), stdout);
      std::fflush(stdout);
      return building;
    }
  }
  return std::nullopt;
}

std::optional<Building> GeneratedBuildings::Numbered(std::uint64_t number, Difficulty difficulty) {
  const std::optional<generator::Building> generated =
      generator::GenerateBuilding(number, difficulty);
  if (!generated) return std::nullopt;
  return GeneratedBuilding(*generated, GeneratedTitle(number, difficulty), RandomRecordName(number),
                           difficulty);
}

std::optional<Building> GeneratedBuildings::OfTheDay(CivilDate date) {
  const std::optional<generator::DailyBuilding> daily = generator::GenerateDailyBuilding(date);
  if (!daily) return std::nullopt;
  return GameOfTheDay(date, *daily);
}

StartingLevel ChooseLevel(const CommandLine& options, Difficulty difficulty) {
  return ChooseLevel(options, difficulty, generator::FreshSeed, LocalDate(std::time(nullptr)));
}

}  // namespace quarvent
