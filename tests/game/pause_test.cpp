// Pause and the reset key in the rules: what a pause freezes, when it is possible, what R does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/key_polling.h"
#include "game/rules.h"
#include "tests/support/place_player.h"
#include "tests/support/recording_presentation.h"

namespace quarvent {
namespace {

using Actions = std::vector<std::string>;

class PauseTest : public ::testing::Test {
 protected:
  PauseTest() { game.NewGame(); }

  GameState& s() { return game.State(); }
  void PressUp() {
    MoveByArrowPresses(game, [](Arrow arrow) { return arrow == Arrow::Up; });
  }
  void SpringTrap() {
    testing::PlacePlayer(s(), 16, 36);
    PressUp();
    ASSERT_TRUE(s().ResetButtonShown);
  }
  void StartEscapePhase() {
    SpringTrap();
    game.CloseAllDoorsButOne();  // the one above (23, 33)
    testing::PlacePlayer(s(), 23, 33);
    PressUp();
    ASSERT_TRUE(s().EscapePhase);
    recorder.Take();
  }

  testing::RecordingPresentation recorder;
  Game game{recorder};
};

TEST_F(PauseTest, PauseCoversTheBoardDropsArrowsAndASecondPressGoesOnWhereItStood) {
  game.TogglePause();
  EXPECT_TRUE(game.Paused());
  EXPECT_EQ(recorder.Take(), Actions{"paused"});
  PressUp();
  EXPECT_EQ(s().PlayerY, 46);
  game.TogglePause();
  EXPECT_FALSE(game.Paused());
  EXPECT_EQ(recorder.Take(), Actions{"going on"});
  PressUp();
  EXPECT_EQ(s().PlayerY, 45);
}

TEST_F(PauseTest, InTheEscapePhaseThePauseHoldsTheCountdown) {
  StartEscapePhase();
  s().Countdown = 37;
  game.TogglePause();
  EXPECT_EQ(recorder.Take(), (Actions{"hold Countdown on", "paused"}));
  game.TogglePause();
  EXPECT_EQ(recorder.Take(), (Actions{"going on", "hold Countdown off"}));
  EXPECT_EQ(s().Countdown, 37);
}

// Each cause of a pause must go before the game goes on; the pause key
// resumes only a pause it made.
TEST_F(PauseTest, TheGameGoesOnOnlyOnceEveryCauseHasGone) {
  StartEscapePhase();
  ASSERT_TRUE(game.Pause(PauseCause::Player));
  ASSERT_TRUE(game.Pause(PauseCause::Minimised));
  game.Resume(PauseCause::Minimised);
  EXPECT_TRUE(game.Paused());
  game.Resume(PauseCause::Help);  // never a cause: changes nothing
  EXPECT_TRUE(game.Paused());
  game.TogglePause();
  EXPECT_FALSE(game.Paused());
  EXPECT_EQ(recorder.Take(),
            (Actions{"hold Countdown on", "paused", "going on", "hold Countdown off"}));
}

TEST_F(PauseTest, NoPauseWhileThePlayerCannotMove) {
  struct Case {
    const char* what;
    void (*setUp)(Game&);
  };
  const Case cases[] = {
      {"before the new game", [](Game&) {}},
      {"after a win",
       [](Game& g) {
         g.NewGame();
         g.State().EscapePhase = true;
         testing::PlacePlayer(g.State(), 16, 47);
         g.MovePlayer(16, 48);
       }},
      {"after the countdown ran out",
       [](Game& g) {
         g.NewGame();
         g.State().Countdown = 1;
         g.CountDownOneSecond();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::RecordingPresentation quiet;
    Game other{quiet};
    c.setUp(other);
    quiet.Take();
    EXPECT_FALSE(other.CanPause());
    other.TogglePause();
    EXPECT_FALSE(other.Paused());
    EXPECT_TRUE(quiet.Take().empty());
  }
}

// While the trap's messages are open the rules are in the middle of a move;
// a pause asked for then (by minimising, say) is refused.
TEST_F(PauseTest, NoPauseWhileOneOfTheRulesMessagesIsOpen) {
  testing::PlacePlayer(s(), 16, 36);
  std::vector<bool> refused;
  recorder.whileMessageOpen = [&](std::string_view) {
    refused.push_back(!game.Pause(PauseCause::Minimised));
  };
  PressUp();
  EXPECT_EQ(refused, std::vector<bool>(5, true));
  EXPECT_FALSE(game.Paused());
  EXPECT_TRUE(game.CanPause());
}

TEST_F(PauseTest, ResetKeyPressesTheButtonOnlyWhileItIsShownAndNotPaused) {
  s().LiveMap(5, 10) = cellClosedDoor;
  EXPECT_FALSE(game.PressReset());
  EXPECT_EQ(s().LiveMap(5, 10), cellClosedDoor);
  EXPECT_TRUE(recorder.Take().empty());

  SpringTrap();
  s().LiveMap(5, 10) = cellClosedDoor;
  recorder.Take();
  game.TogglePause();
  recorder.Take();
  EXPECT_FALSE(game.PressReset());
  EXPECT_EQ(s().LiveMap(5, 10), cellClosedDoor);
  EXPECT_TRUE(recorder.Take().empty());

  game.TogglePause();
  recorder.Take();
  EXPECT_TRUE(game.PressReset());
  EXPECT_EQ(s().LiveMap(5, 10), cellOpenDoor);
  EXPECT_EQ(recorder.Take(), Actions{"play Zing.wav async"});
}

TEST_F(PauseTest, ANewGameStartsUnpausedWithTheResetButtonHidden) {
  SpringTrap();
  game.TogglePause();
  game.NewGame();
  EXPECT_FALSE(game.Paused());
  EXPECT_FALSE(s().ResetButtonShown);
}

}  // namespace
}  // namespace quarvent
