// --level and --random: the window plays the chosen building, and the board shows it cell by cell.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/starting_level.h"
#include "game/level.h"
#include "game/level_drawing.h"
#include "game/rules.h"
#include "game/texts.h"
#include "generator/daily.h"
#include "generator/generator.h"
#include "tests/support/in_language.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"
#include "window/board_colors.h"
#include "window/board_view.h"

namespace quarvent::testing {
namespace {

namespace fs = std::filesystem;

CommandLine Parse(std::initializer_list<std::string> options) {
  QStringList arguments{QStringLiteral("quarvent")};
  for (const std::string& option : options) arguments << QString::fromStdString(option);
  const CommandLine line = ParseCommandLine(arguments);
  EXPECT_FALSE(line.exitStatus) << line.errors;
  return line;
}

std::uint64_t FixedFreshSeed() { return 4242; }

StartingLevel Choose(const CommandLine& options, Difficulty difficulty = Difficulty::Normal) {
  return ChooseLevel(options, difficulty, FixedFreshSeed, CivilDate{2026, 12, 18});
}

// Each test opens the window on the building it chose.
class OtherBuildingTest : public WindowTest {
 protected:
  void SetUp() override {}

  std::string Write(const std::string& name, const std::string& text) {
    WriteFile(temp.Path() / name, text);
    return temp.File(name);
  }

  // Opens the real window on the chosen building and checks that every cell
  // of the board shows the level's cell, with the player on the start cell,
  // and that the title names a chosen building.
  void ExpectWindowShows(const StartingLevel& start, const TMap& level) {
    ASSERT_TRUE(start.level) << start.errors;
    ASSERT_EQ(*start.level, level);
    NewWindow(start.ToBuilding());
    EXPECT_EQ(S().TemplateMap, level);
    if (start.building.isEmpty()) {
      EXPECT_TRUE(form->windowTitle().endsWith("Problem ")) << form->windowTitle().toStdString();
    } else {
      EXPECT_TRUE(form->windowTitle().endsWith(" - " + start.building))
          << form->windowTitle().toStdString();
    }
    const QImage board =
        Child("PaintBox1")->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const double ratio = board.devicePixelRatio();
    for (int x = 0; x < BoardWidth; ++x) {
      for (int y = 0; y < BoardHeight; ++y) {
        const Cell expected = x == kStartX && y == kStartY ? cellPlayer : level(x, y);
        const QRgb shown = board.pixel(int((10 * x + 5) * ratio), int((10 * y + 5) * ratio));
        ASSERT_EQ(shown, CellColor(expected)) << "cell " << x << "," << y;
      }
    }
  }

  const TempDir temp;
};

// A building that differs from the built-in one where it shows: walls
// drawn across two rooms and a door walled up.
TEST_F(OtherBuildingTest, LevelPlaysTheDrawingInTheFile) {
  std::string text = WriteLevelDrawing(BuildLevel());
  for (int x = 3; x <= 8; ++x) text[std::size_t(25) * (BoardWidth + 1) + std::size_t(x)] = '#';
  std::vector<DrawingProblem> problems;
  const std::optional<TMap> drawn = ParseLevelDrawing(text, problems);
  ASSERT_TRUE(drawn) << DescribeProblems("drawing", problems);
  ASSERT_NE(*drawn, BuildLevel());
  ExpectWindowShows(Choose(Parse({"--level", Write("level.txt", text)})), *drawn);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"message " + std::string(texts::kOpening)});
}

TEST_F(OtherBuildingTest, RandomPlaysTheBuildingOfTheNumber) {
  const StartingLevel start = Choose(Parse({"--random", "20261215"}));
  EXPECT_EQ(start.output, "");
  ExpectWindowShows(start, generator::GenerateBuilding(20261215)->level);
}

TEST_F(OtherBuildingTest, RandomWithoutNumberTellsTheFreshNumber) {
  const StartingLevel start = Choose(Parse({"--random"}));
  EXPECT_EQ(start.output, "Gebäude 4242\n");
  ExpectWindowShows(start, generator::GenerateBuilding(4242)->level);
}

// --random at a difficulty and --daily: the generator's building, titled with its
// number and difficulty, its countdown the difficulty's; the day's building is
// the same whether its date is given or is today.
TEST_F(OtherBuildingTest, TheDifficultyAndTheDayChooseTheBuilding) {
  const CivilDate day{2026, 12, 18};
  const std::uint64_t dailyNumber = generator::GenerateDailyBuilding(day)->number;
  const struct {
    std::initializer_list<std::string> arguments;
    Difficulty difficulty;
    TMap level;
    const char* title;
    const char* recordName;
    int seconds;
  } cases[] = {
      {{"--random", "77"},
       Difficulty::Hard,
       generator::GenerateBuilding(77, Difficulty::Hard)->level,
       "Nr. 77 – schwer",
       "random:77",
       45},
      {{"--random", "77"},
       Difficulty::Easy,
       generator::GenerateBuilding(77, Difficulty::Easy)->level,
       "Nr. 77 – leicht",
       "random:77",
       90},
      {{"--daily"},
       Difficulty::Hard,
       generator::GenerateDailyBuilding(day)->building.level,
       "",
       "daily:2026-12-18",
       60},
      {{"--daily", "2026-12-18"},
       Difficulty::Easy,
       generator::GenerateDailyBuilding(day)->building.level,
       "",
       "daily:2026-12-18",
       60},
  };
  const QString dailyTitle = QStringLiteral("Tag 2026-12-18 (Nr. %1)").arg(dailyNumber);
  for (const auto& c : cases) {
    const StartingLevel start = Choose(Parse(c.arguments), c.difficulty);
    SCOPED_TRACE(start.building.toStdString());
    EXPECT_EQ(start.building, *c.title ? QString::fromUtf8(c.title) : dailyTitle);
    EXPECT_EQ(start.recordName, c.recordName);
    EXPECT_EQ(start.ToBuilding().escapeSeconds, c.seconds);
    ExpectWindowShows(start, c.level);
    EXPECT_EQ(S().Countdown, c.seconds);
  }
  EXPECT_NE(generator::GenerateDailyBuilding(day)->building.level,
            generator::GenerateDailyBuilding(CivilDate{2026, 12, 19})->building.level);
}

TEST_F(OtherBuildingTest, NoOptionPlaysTheBuiltInBuilding) {
  ExpectWindowShows(Choose(Parse({})), BuildLevel());
}

// The checks let it through, the solver finds no way out: it plays, and the designer learns why.
TEST_F(OtherBuildingTest, DrawingThatCannotBeWonPlaysAndSaysWhy) {
  std::string text = WriteLevelDrawing(BuildLevel());
  std::replace(text.begin(), text.end(), 'E', '#');
  const std::string path = Write("sealed.txt", text);
  const StartingLevel start = Choose(Parse({"--level", path}));
  ASSERT_TRUE(start.level);
  EXPECT_EQ(start.errors, path +
                              ": kann nicht gewonnen werden: die Auslösereihe, die Türen oder der "
                              "Ausgang sind vom Start aus nicht erreichbar\n");
  EXPECT_EQ(start.building, "sealed.txt");
}

TEST_F(OtherBuildingTest, RefusedDrawingOpensNoWindowAndSaysWhere) {
  std::string text = WriteLevelDrawing(BuildLevel());
  text[std::size_t(kStartY) * (BoardWidth + 1) + kStartX] = '#';
  const std::string path = Write("walled.txt", text);
  const StartingLevel start = Choose(Parse({"--level", path}));
  EXPECT_FALSE(start.level);
  EXPECT_EQ(start.errors, path +
                              ":47:17: der Spieler beginnt auf Feld (16,46), das Boden '.' sein "
                              "muss, nicht '#'\n");
  const testing::InLanguage english(l10n::Language::English);
  EXPECT_EQ(Choose(Parse({"--level", path})).errors,
            path + ":47:17: the player starts on cell (16,46), which must be floor '.', not '#'\n");
  EXPECT_EQ(start.output, "");
}

}  // namespace
}  // namespace quarvent::testing
