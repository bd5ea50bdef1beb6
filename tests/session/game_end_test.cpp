// How a game ends and what its record keeps: the next building with or without the question,
// the game over of a chosen building, the time from the first step with pauses left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/texts.h"
#include "tests/support/escape_phase.h"
#include "tests/support/place_player.h"
#include "tests/support/session_harness.h"
#include "tests/support/temp_dir.h"

namespace quarvent {
namespace {

using Actions = std::vector<std::string>;

const std::string kOpening = "message " + std::string(texts::kOpening);

// Wins the game of `run` from the escape phase's start.
void Win(testing::SessionHarness& run) {
  testing::BringToEscapePhase(run.session.Rules(), run.now);
  run.Settle();
  testing::PlacePlayer(run.S(), 16, 47);
  run.Press(Arrow::Down);
  ASSERT_EQ(run.S().Ended, Outcome::Won);
}

class GameEndTest : public ::testing::Test {
 protected:
  GameEndTest() { run.Start(); }

  GameState& s() { return run.S(); }

  testing::SessionHarness run;
};

TEST(GameEnd, NextBuildingAsksOnlyWhileAGameIsGoingOn) {
  const std::string ask = "question " + std::string(texts::kGiveUp);
  const Actions next = {"stop", "building starts", kOpening};
  const struct {
    const char* situation;
    void (*before)(testing::SessionHarness&);
    bool answerYes;
    bool asked;
    bool startsNext;
  } cases[] = {
      {"before the first step", [](testing::SessionHarness&) {}, false, false, true},
      {"after a step, answered no", [](testing::SessionHarness& run) { run.Press(Arrow::Up); },
       false, true, false},
      {"after a step, answered yes", [](testing::SessionHarness& run) { run.Press(Arrow::Up); },
       true, true, true},
      {"paused by the player, answered yes",
       [](testing::SessionHarness& run) {
         run.Press(Arrow::Up);
         run.Key(GameKey::Pause);
       },
       true, true, true},
      {"after a win", [](testing::SessionHarness& run) { Win(run); }, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    testing::SessionHarness run;
    run.Start();
    c.before(run);
    const bool wasPaused = run.session.Paused();
    run.view.Take();
    run.answerYes = c.answerYes;
    run.Key(GameKey::NextBuilding);
    Actions expected;
    if (c.asked) expected.push_back(ask);
    if (c.startsNext) expected.insert(expected.end(), next.begin(), next.end());
    EXPECT_EQ(run.view.Take(), expected);
    // The new game stands at the start, unpaused; a refused question leaves the
    // game as it was, going on, and paused only if it was before.
    EXPECT_EQ(run.S().PlayerY == kStartY, c.startsNext);
    EXPECT_EQ(run.session.Paused(), !c.startsNext && wasPaused);
    EXPECT_EQ(run.session.Rules().InProgress(), !c.startsNext);
  }
}

TEST_F(GameEndTest, GameOverEndsTheProgramOnlyForTheBuiltInBuilding) {
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen ? "chosen building" : "built-in building");
    testing::SessionHarness game;
    Building building = testing::BuiltInBuilding();
    building.playAgainAfterGameOver = chosen;
    game.Start(building);
    game.Press(Arrow::Up);
    testing::BringToEscapePhase(game.session.Rules(), game.now);
    game.Settle();
    game.view.Take();
    for (int i = 0; i < kCountdownSeconds; ++i) game.PassMs(1000);
    EXPECT_EQ(game.S().Ended, Outcome::Lost);
    game.Settle();
    const Actions actions = game.view.Take();
    // The game-over sound is heard to its end before its message.
    const auto held = std::find(actions.begin(), actions.end(), "held gameover.wav");
    ASSERT_NE(held, actions.end());
    EXPECT_EQ(*(held - 1), "stop");
    EXPECT_EQ(*(held + 1), "message " + std::string(texts::kGameOver));
    EXPECT_EQ(game.session.Over(), !chosen);
    if (chosen) {
      EXPECT_EQ(std::vector<std::string>(held + 2, actions.end()),
                (Actions{"stop", "building starts", kOpening}));
      EXPECT_TRUE(game.S().InputEnabled);
      EXPECT_EQ(game.S().Countdown, kCountdownSeconds);
    } else {
      EXPECT_EQ(held + 2, actions.end());
    }
  }
}

// The time runs from the first step; pauses after it do not count, nor does
// the time before it. Resets and the countdown at the win are kept.
TEST_F(GameEndTest, TheRecordKeepsTheTimeFromTheFirstStepWithoutPausesAndTheResets) {
  run.now = 5000;  // reading the opening message, standing still
  run.Key(GameKey::Pause);
  run.now = 9000;
  run.Key(GameKey::Pause);
  run.now = 10000;
  run.Press(Arrow::Up);
  EXPECT_EQ(s().FirstMoveMs, 10000);
  run.now = 12000;
  run.Key(GameKey::Pause);
  run.now = 20000;
  run.Key(GameKey::Pause);
  run.now = 25000;
  run.Key(GameKey::Reset);  // not shown yet: no reset
  testing::BringToEscapePhase(run.session.Rules(), run.now);
  run.Settle();
  run.Key(GameKey::Reset);
  run.Key(GameKey::Reset);
  run.PassMs(1000);
  testing::PlacePlayer(s(), 16, 47);
  run.Press(Arrow::Down);
  EXPECT_EQ(s().Ended, Outcome::Won);
  EXPECT_EQ(run.session.PlayedMs(run.now), 26000 - 10000 - 8000);
  EXPECT_EQ(s().ResetsUsed, 2);
  EXPECT_EQ(s().HintsUsed, 0);
  EXPECT_EQ(s().Countdown, kCountdownSeconds - 1);
  // A game that has ended is not ended again by closing the window.
  run.session.Quit(run.now + 5000);
  EXPECT_EQ(s().Ended, Outcome::Won);
  EXPECT_EQ(run.session.PlayedMs(run.now + 5000), 26000 - 10000 - 8000);
}

// Quitting ends the run: a game going on as quit, and nothing that was
// pending comes back; no input is taken after it.
TEST_F(GameEndTest, QuittingEndsTheRunAndOnlyAGameThatWasGoingOnAsQuit) {
  run.session.Quit(run.now);
  EXPECT_FALSE(s().Ended);
  EXPECT_TRUE(run.session.Over());

  testing::SessionHarness trapped;
  trapped.Start();
  testing::PlacePlayer(trapped.S(), 16, 36);
  trapped.session.PressArrow(Arrow::Up, trapped.now, trapped.now);
  trapped.session.KeyPollingTick(trapped.now);
  ASSERT_EQ(trapped.session.Waiting().kind, Pending::Kind::Message);
  trapped.session.Quit(trapped.now);
  EXPECT_EQ(trapped.S().Ended, Outcome::Quit);
  EXPECT_EQ(trapped.session.Waiting().kind, Pending::Kind::None);
  trapped.view.Take();
  trapped.session.Answer(true, trapped.now);
  trapped.session.PressArrow(Arrow::Down, trapped.now, trapped.now);
  trapped.session.KeyPollingTick(trapped.now);
  trapped.session.PressKey(GameKey::Mute, trapped.now);
  EXPECT_TRUE(trapped.view.Take().empty());
  EXPECT_EQ(trapped.S().PlayerY, 34);
}

// Each game that ends is one line of the records file, written at once; a
// win's time shows under the banner. Without a records file the records key
// says so, and the game stands still while the records are read.
TEST_F(GameEndTest, EndedGamesAreRecordedAndTheRecordsAreReadWhileTheGameStandsStill) {
  bool pausedWhileRead = false;
  run.whileOpen = [&](const Pending&) { pausedWhileRead = run.session.Paused(); };
  run.Press(Arrow::Up);
  run.view.Take();
  run.Key(GameKey::Records);
  EXPECT_TRUE(pausedWhileRead);
  EXPECT_FALSE(run.session.Paused());
  ASSERT_EQ(run.view.actions.size(), 1u);
  EXPECT_EQ(run.view.Take().front().rfind("message ", 0), 0u);

  const testing::TempDir dir;
  const std::string path = dir.File("records.txt");
  testing::SessionHarness game;
  game.session.KeepRecords(path, [] { return std::time_t{1'700'000'000}; });
  game.Start();
  game.Press(Arrow::Up);
  game.answerYes = true;
  game.Key(GameKey::NextBuilding);  // gives the first game up
  testing::BringToEscapePhase(game.session.Rules(), game.now);
  game.Settle();
  testing::PlacePlayer(game.S(), 16, 47);
  game.now += 4200;
  game.Press(Arrow::Down);
  const Actions actions = game.view.Take();
  EXPECT_EQ(std::count_if(actions.begin(), actions.end(),
                          [](const std::string& a) { return a.rfind("win time ", 0) == 0; }),
            1);
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  const std::string lines = text.str();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
  EXPECT_NE(lines.find("gave-up"), std::string::npos) << lines;
  EXPECT_NE(lines.find("won"), std::string::npos) << lines;
}

}  // namespace
}  // namespace quarvent
