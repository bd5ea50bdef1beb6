// The buildings a run moves between: N, the building of the day, a typed number and the
// difficulties; restart; undo and redo through the session; the menu's pause.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/texts.h"
#include "session/session_texts.h"
#include "tests/support/escape_phase.h"
#include "tests/support/fixed_buildings.h"
#include "tests/support/place_player.h"
#include "tests/support/session_harness.h"
#include "tests/support/temp_dir.h"

namespace quarvent {
namespace {

using Actions = std::vector<std::string>;

const std::string kGiveUpAsked = "question " + std::string(texts::kGiveUp);
const std::string kOpensAgain = "message " + std::string(texts::kOpening);

// 2026-12-18 12:00 UTC.
constexpr std::time_t kNoonUtc = 1'797'595'200;

// The building every request brings: the built-in level with one wall more, so it shows.
Building Other() {
  Building other = BuiltInBuilding();
  other.level(1, 1) = cellWall;
  other.recordName = "random:7";
  other.playAgainAfterGameOver = true;
  return other;
}

std::string WholeFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class BuildingsTest : public ::testing::Test {
 protected:
  BuildingsTest() {
    setenv("TZ", "UTC", 1);
    tzset();
    run.session.UseBuildings(&source);
    run.session.KeepRecords(dir.File("records.txt"), [] { return kNoonUtc; });
    run.session.SetDifficulty(Difficulty::Easy);
    run.Start();
  }
  GameState& s() { return run.S(); }
  std::string Records() { return WholeFile(dir.File("records.txt")); }

  testing::TempDir dir;
  testing::FixedBuildings source{Other()};
  testing::SessionHarness run;
};

// Each way to another building asks the source for its kind, at the
// difficulty chosen; while a game goes on the player is asked first, and the
// game given up is recorded as such.
TEST_F(BuildingsTest, EachWayToAnotherBuildingAsksFirstWhileAGameGoesOn) {
  const struct {
    const char* way;
    void (*ask)(testing::SessionHarness&);
    const char* asked;
    Difficulty difficulty;
  } cases[] = {
      {"N", [](testing::SessionHarness& r) { r.Key(GameKey::NextBuilding); }, "fresh easy",
       Difficulty::Easy},
      {"D", [](testing::SessionHarness& r) { r.Key(GameKey::DailyBuilding); }, "day 2026-12-18",
       Difficulty::Normal},
      {"a number",
       [](testing::SessionHarness& r) {
         r.typed = "0042";
         r.Key(GameKey::BuildingNumber);
       },
       "number 42 easy", Difficulty::Easy},
      {"a difficulty",
       [](testing::SessionHarness& r) {
         r.session.ChooseDifficulty(Difficulty::Hard, r.now);
         r.Settle();
       },
       "fresh hard", Difficulty::Hard},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    for (const bool playing : {false, true}) {
      SCOPED_TRACE(playing ? "while playing" : "before the first step");
      testing::SessionHarness other;
      testing::FixedBuildings buildings{Other()};
      other.session.UseBuildings(&buildings);
      other.session.KeepRecords({}, [] { return kNoonUtc; });
      other.session.SetDifficulty(Difficulty::Easy);
      other.Start();
      if (playing) other.Press(Arrow::Up);
      other.view.Take();
      other.answerYes = false;
      c.ask(other);
      // Asked, and refused: nothing was made, the game goes on.
      if (playing) {
        // A fresh building is made only once the game is given up; the day's
        // and a number's are made first, so that one that cannot be had costs no game.
        const bool madeFirst = std::string(c.way) == "D" || std::string(c.way) == "a number";
        EXPECT_EQ(buildings.asked.size(), madeFirst ? 1u : 0u);
        EXPECT_TRUE(other.session.Rules().InProgress());
        other.answerYes = true;
        c.ask(other);
      }
      ASSERT_FALSE(buildings.asked.empty());
      EXPECT_EQ(buildings.asked.back(), c.asked);
      EXPECT_EQ(other.S().TemplateMap(1, 1), cellWall);
      EXPECT_EQ(other.session.CurrentBuilding().difficulty, c.difficulty);
      EXPECT_EQ(other.session.CurrentBuilding().escapeSeconds, EscapeSeconds(c.difficulty));
      const Actions actions = other.view.Take();
      // Asked twice while playing: refused, then given up.
      EXPECT_EQ(std::count(actions.begin(), actions.end(), kGiveUpAsked), playing ? 2 : 0);
      EXPECT_EQ(actions.back(), kOpensAgain);
    }
  }
  // A difficulty chosen is the one N brings from then on.
  run.session.ChooseDifficulty(Difficulty::Hard, run.now);
  run.Settle();
  run.Key(GameKey::NextBuilding);
  EXPECT_EQ(source.asked, (Actions{"fresh hard", "fresh hard"}));
  EXPECT_EQ(run.session.CurrentDifficulty(), Difficulty::Hard);
}

// A typed number: digits only, up to the largest; a number without a
// building, or a cancelled input, leaves the game as it was.
TEST_F(BuildingsTest, ATypedNumberPlaysItsBuildingOrSaysWhyNot) {
  const std::string notANumber =
      "message „%1“ ist keine Gebäudenummer: eine Nummer hat nur Ziffern und reicht von 0 bis "
      "18446744073709551615.";
  const auto refused = [&](const std::string& typed) {
    std::string line = notANumber;
    line.replace(line.find("%1"), 2, typed);
    return line;
  };
  const struct {
    std::optional<std::string> typed;
    bool hasBuilding;
    Actions shown;
    std::vector<std::string> asked;
  } cases[] = {
      {"18446744073709551615",
       true,
       {"stop", "building starts", kOpensAgain},
       {"number 18446744073709551615 easy"}},
      {"18446744073709551616", true, {refused("18446744073709551616")}, {}},
      {"-1", true, {refused("-1")}, {}},
      {" 7", true, {refused(" 7")}, {}},
      {"", true, {refused("")}, {}},
      {std::nullopt, true, {}, {}},
      {"9",
       false,
       {"message Für die Nummer 9 wurde kein zu gewinnendes Gebäude gefunden."},
       {"number 9 easy"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.value_or("(cancelled)"));
    testing::SessionHarness other;
    testing::FixedBuildings buildings{c.hasBuilding ? std::optional(Other()) : std::nullopt};
    other.session.UseBuildings(&buildings);
    other.session.SetDifficulty(Difficulty::Easy);
    other.Start();
    other.view.Take();
    other.typed = c.typed;
    other.Key(GameKey::BuildingNumber);
    Actions expected = {"input " + std::string(session_texts::kNumberPrompt)};
    expected.insert(expected.end(), c.shown.begin(), c.shown.end());
    EXPECT_EQ(other.view.Take(), expected);
    EXPECT_EQ(buildings.asked, c.asked);
    EXPECT_FALSE(other.session.Paused());
  }
}

// No building of the day to be had: said, and the game going on is not given up.
TEST_F(BuildingsTest, NoBuildingOfTheDayCostsNoGame) {
  testing::FixedBuildings none;
  run.session.UseBuildings(&none);
  run.Press(Arrow::Up);
  run.view.Take();
  run.answerYes = true;
  run.Key(GameKey::DailyBuilding);
  EXPECT_EQ(run.view.Take(), (Actions{"message " + std::string(session_texts::kNoDailyBuilding)}));
  EXPECT_TRUE(run.session.Rules().InProgress());
  EXPECT_EQ(Records(), "");
}

// The countdown gives the building's seconds, and the escape message says
// them; the built-in building's 60 keep the message's own words.
TEST_F(BuildingsTest, TheEscapeTimeComesFromTheBuilding) {
  for (const Difficulty difficulty : kDifficulties) {
    const int seconds = EscapeSeconds(difficulty);
    SCOPED_TRACE(seconds);
    testing::SessionHarness game;
    Building building = Other();
    building.escapeSeconds = seconds;
    game.Start(building);
    EXPECT_EQ(game.S().Countdown, seconds);
    // F1's way to win names the building's seconds.
    game.Key(GameKey::Help);
    const std::string controls = game.view.Take().back();
    EXPECT_NE(controls.find("Countdown von " + std::to_string(seconds) + " s"), std::string::npos);
    testing::BringToEscapePhase(game.session.Rules(), game.now);
    game.Settle();
    std::string escape = std::string(session_texts::kEscapeSeconds);
    escape.replace(escape.find("%1"), 2, std::to_string(seconds));
    if (seconds == kCountdownSeconds) escape = texts::kEscape;
    const Actions actions = game.view.Take();
    EXPECT_NE(std::find(actions.begin(), actions.end(), "message " + escape), actions.end());
    for (int i = 1; i < seconds; ++i) game.PassMs(1000);
    EXPECT_EQ(game.S().Countdown, 1);
    EXPECT_FALSE(game.S().Ended);
    game.PassMs(1000);
    EXPECT_EQ(game.S().Ended, Outcome::Lost);
  }
}

// Restart in each phase: the same building from its start, the countdown full,
// the shown parts hidden; a game with steps is recorded as given up, one
// without is no game.
TEST_F(BuildingsTest, RestartBeginsTheBuildingAgainInEachPhase) {
  const struct {
    const char* phase;
    void (*before)(testing::SessionHarness&);
    bool recorded;
  } cases[] = {
      {"before the first step", [](testing::SessionHarness&) {}, false},
      {"before the trap", [](testing::SessionHarness& r) { r.Press(Arrow::Up); }, true},
      {"trapped",
       [](testing::SessionHarness& r) {
         testing::PlacePlayer(r.S(), 16, 36);
         r.Press(Arrow::Up);
       },
       true},
      {"escaping, the countdown running",
       [](testing::SessionHarness& r) {
         testing::BringToEscapePhase(r.session.Rules(), r.now);
         r.Settle();
         r.PassMs(1000);
         r.PassMs(1000);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    testing::TempDir records;
    testing::SessionHarness game;
    game.session.KeepRecords(records.File("records.txt"), [] { return kNoonUtc; });
    Building building = Other();
    building.escapeSeconds = 45;
    game.Start(building);
    c.before(game);
    game.view.Take();
    game.Key(GameKey::Restart);
    EXPECT_EQ(game.view.Take(), (Actions{"stop", "building starts"}));
    EXPECT_EQ(game.S().PlayerX, kStartX);
    EXPECT_EQ(game.S().PlayerY, kStartY);
    EXPECT_EQ(game.S().Countdown, 45);
    EXPECT_FALSE(game.S().EscapePhase);
    EXPECT_FALSE(game.S().ResetButtonShown);
    EXPECT_TRUE(game.S().InputEnabled);
    EXPECT_EQ(game.S().LiveMap(16, kLevelDoorRow), cellTrigger);
    EXPECT_FALSE(game.session.MsToNextSecond(game.now));  // the countdown stands
    const std::string lines = WholeFile(records.File("records.txt"));
    EXPECT_EQ(lines.find(" gave-up ") != std::string::npos, c.recorded) << lines;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), c.recorded ? 1 : 0);
  }
}

// Undo through the session: the mark goes, time is not given back, the count
// reaches the record; nothing is taken back while paused or under a message.
TEST_F(BuildingsTest, UndoWithTheCountdownRunningGivesNoTimeBackAndIsRecorded) {
  testing::BringToEscapePhase(run.session.Rules(), run.now);
  run.Settle();
  run.PassMs(1000);
  for (int x = 4; x <= 6; ++x) s().LiveMap(x, 10) = cellOpenDoor;
  testing::PlacePlayer(s(), 5, 11);
  run.Press(Arrow::Up);
  ASSERT_EQ(s().PlayerY, 9);
  run.PassMs(1000);
  run.Key(GameKey::Pause);
  run.Key(GameKey::Undo);
  EXPECT_EQ(s().PlayerY, 9);  // paused: nothing
  run.Key(GameKey::Pause);
  EXPECT_TRUE(run.session.CanUndo());
  run.Key(GameKey::Undo);
  EXPECT_EQ(s().PlayerY, 11);
  EXPECT_EQ(s().LiveMap(5, 10), cellOpenDoor);
  EXPECT_EQ(s().Countdown, kCountdownSeconds - 2);
  EXPECT_TRUE(run.session.CanRedo());
  run.Key(GameKey::Redo);
  EXPECT_EQ(s().PlayerY, 9);
  run.PassMs(1000);
  EXPECT_EQ(s().Countdown, kCountdownSeconds - 3);
  testing::PlacePlayer(s(), 16, 47);
  run.Press(Arrow::Down);
  ASSERT_EQ(s().Ended, Outcome::Won);
  // Won with a step taken back: no best time.
  const Actions actions = run.view.Take();
  EXPECT_NE(
      std::find(actions.begin(), actions.end(), "win time Zeit: 3,0 s – mit Hilfe, keine Bestzeit"),
      actions.end());
  EXPECT_NE(Records().find(" won "), std::string::npos);
  EXPECT_NE(Records().find(" 0 0 1 - -\n"), std::string::npos) << Records();
}

// The game stands still while the menu is open, as it does for the controls.
TEST_F(BuildingsTest, TheMenuHoldsTheGame) {
  testing::BringToEscapePhase(run.session.Rules(), run.now);
  run.Settle();
  run.session.SetMenuOpen(true, run.now);
  EXPECT_TRUE(run.session.Paused());
  for (int i = 0; i < 5; ++i) run.PassMs(1000);
  EXPECT_EQ(s().Countdown, kCountdownSeconds);
  run.session.SetMenuOpen(false, run.now);
  EXPECT_FALSE(run.session.Paused());
  run.PassMs(1000);
  EXPECT_EQ(s().Countdown, kCountdownSeconds - 1);
}

}  // namespace
}  // namespace quarvent
