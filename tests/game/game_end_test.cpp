// How a game ends and what its record keeps: the next building with or without the question,
// the game over of a chosen building, the time from the first step with pauses left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/key_polling.h"
#include "game/rules.h"
#include "game/texts.h"
#include "tests/support/escape_phase.h"
#include "tests/support/place_player.h"
#include "tests/support/recording_presentation.h"

namespace quarvent {
namespace {

using Actions = std::vector<std::string>;

// Public, so that the cases of a table can set up their situation.
class GameEndTest : public ::testing::Test {
 public:
  GameEndTest() { game.NewGame(); }

  GameState& s() { return game.State(); }
  void Press(Arrow arrow) {
    game.PressArrow(arrow);
    game.KeyPollingTick();
  }
  void Win() {
    testing::BringToEscapePhase(game);
    testing::PlacePlayer(s(), 16, 47);
    Press(Arrow::Down);
    ASSERT_EQ(s().Ended, Outcome::Won);
  }

  testing::RecordingPresentation recorder;
  Game game{recorder};
};

TEST_F(GameEndTest, NextBuildingAsksOnlyWhileAGameIsGoingOn) {
  const std::string ask = "ask " + std::string(texts::kGiveUp);
  const struct {
    const char* situation;
    void (*before)(GameEndTest&);
    bool answerYes;
    Actions expected;
    bool startsNext;
  } cases[] = {
      {"before the first step", [](GameEndTest&) {}, false, {"start next"}, true},
      {"after a step, answered no",
       [](GameEndTest& t) { t.Press(Arrow::Up); },
       false,
       {"paused", ask, "going on"},
       false},
      {"after a step, answered yes",
       [](GameEndTest& t) { t.Press(Arrow::Up); },
       true,
       {"paused", ask, "going on", "ended gave up", "start next"},
       true},
      {"paused by the player, answered yes",
       [](GameEndTest& t) {
         t.Press(Arrow::Up);
         t.game.TogglePause();
       },
       true,
       {ask, "ended gave up", "start next"},
       true},
      {"after a win", [](GameEndTest& t) { t.Win(); }, false, {"start next"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    game.NewGame();
    c.before(*this);
    recorder.Take();
    recorder.answerYes = c.answerYes;
    game.Press(GameKey::NextBuilding);
    Actions actions = recorder.Take();
    // Stopping the countdown is no part of what the player sees here.
    std::erase(actions, "timer Countdown off");
    EXPECT_EQ(actions, c.expected);
    // Until the new game begins nothing moves; a refused question leaves the game as it was.
    EXPECT_EQ(s().InputEnabled, !c.startsNext);
  }
}

TEST_F(GameEndTest, GameOverEndsTheProgramOnlyForTheBuiltInBuilding) {
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen ? "chosen building" : "built-in building");
    game.NewGame();
    game.PlayAgainAfterGameOver(chosen);
    Press(Arrow::Up);
    testing::BringToEscapePhase(game);
    for (int i = 0; i < kCountdownSeconds; ++i) game.CountdownTick();
    const Actions actions = recorder.Take();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "ended lost"), 1);
    EXPECT_EQ(actions.back(), chosen ? "start again" : "end");
    EXPECT_EQ(s().Ended, Outcome::Lost);
  }
}

// The time runs from the first step; pauses after it do not count, nor does
// the time before it. Resets and the countdown at the win are kept.
TEST_F(GameEndTest, TheRecordKeepsTheTimeFromTheFirstStepWithoutPausesAndTheResets) {
  recorder.now = 5000;  // reading the opening message, standing still
  game.TogglePause();
  recorder.now = 9000;
  game.TogglePause();
  recorder.now = 10000;
  Press(Arrow::Up);
  EXPECT_EQ(s().FirstMoveMs, 10000);
  recorder.now = 12000;
  game.TogglePause();
  recorder.now = 20000;
  game.TogglePause();
  recorder.now = 25000;
  game.Press(GameKey::Reset);  // not shown yet: no reset
  testing::BringToEscapePhase(game);
  game.Press(GameKey::Reset);
  game.Press(GameKey::Reset);
  game.CountdownTick();
  testing::PlacePlayer(s(), 16, 47);
  Press(Arrow::Down);
  EXPECT_EQ(s().Ended, Outcome::Won);
  EXPECT_EQ(game.PlayedMs(), 25000 - 10000 - 8000);
  EXPECT_EQ(s().ResetsUsed, 2);
  EXPECT_EQ(s().HintsUsed, 0);
  EXPECT_EQ(s().Countdown, kCountdownSeconds - 1);
  // A game that has ended is not ended again by closing the window.
  recorder.Take();
  game.Quit();
  EXPECT_EQ(recorder.Take(), Actions{});
}

TEST_F(GameEndTest, QuittingEndsOnlyAGameThatWasGoingOn) {
  game.Quit();
  EXPECT_FALSE(s().Ended);
  Press(Arrow::Up);
  game.Quit();
  EXPECT_EQ(s().Ended, Outcome::Quit);
  EXPECT_EQ(recorder.actions.back(), "ended quit");
}

TEST_F(GameEndTest, TheRecordsAreReadWhileTheGameStandsStill) {
  Press(Arrow::Up);
  recorder.Take();
  game.Press(GameKey::Records);
  EXPECT_EQ(recorder.Take(), (Actions{"paused", "records", "going on"}));
}

}  // namespace
}  // namespace quarvent
