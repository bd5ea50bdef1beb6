// Pause, time and the game keys in the rules, on a fed clock: what a pause freezes, when it is
// possible, how the countdown's seconds fall due, what R, P, M and F1 do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules.h"
#include "game/texts.h"
#include "tests/support/escape_phase.h"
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
    game.PressArrow(Arrow::Up);
    game.KeyPollingTick();
  }
  void SpringTrap() {
    testing::PlacePlayer(s(), 16, 36);
    PressUp();
    ASSERT_TRUE(s().ResetButtonShown);
  }
  void StartEscapePhase() {
    testing::BringToEscapePhase(game);
    recorder.Take();
  }
  // The clock moves on by `ms`, and the countdown's timer fires.
  void PassMs(std::int64_t ms) {
    recorder.now += ms;
    game.CountdownTimerFired();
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

// The countdown's seconds fall due on the clock, each a second after the last
// one fell due, however late its timer fires.
TEST_F(PauseTest, TheCountdownTicksWhenEachSecondFallsDueOnTheClock) {
  EXPECT_EQ(game.MsToNextSecond(), std::nullopt);  // before the escape phase
  recorder.now = 5000;
  StartEscapePhase();
  EXPECT_EQ(game.MsToNextSecond(), 1000);
  PassMs(999);
  EXPECT_EQ(s().Countdown, 60);
  EXPECT_EQ(game.MsToNextSecond(), 1);
  PassMs(21);  // the timer fires 20 ms late
  EXPECT_EQ(s().Countdown, 59);
  EXPECT_EQ(recorder.Take(), (Actions{"countdown 59", "play klick.wav async"}));
  EXPECT_EQ(game.MsToNextSecond(), 980);
  PassMs(980);
  EXPECT_EQ(s().Countdown, 58);
}

// A window that stood still for seconds gets one tick, not a burst of them.
TEST_F(PauseTest, AClockThatJumpsSecondsAheadGivesOneTickAndGoesOnFromThere) {
  StartEscapePhase();
  PassMs(4500);
  EXPECT_EQ(s().Countdown, 59);
  EXPECT_EQ(game.MsToNextSecond(), 1000);
  PassMs(0);
  EXPECT_EQ(s().Countdown, 59);
}

// A pause neither gains nor loses time: the rest of the second it stood in
// runs after it, however long it lasted.
TEST_F(PauseTest, APauseKeepsTheRestOfTheCountdownsSecond) {
  StartEscapePhase();
  PassMs(1000 + 300);
  ASSERT_EQ(s().Countdown, 59);
  recorder.Take();
  game.TogglePause();
  EXPECT_EQ(recorder.Take(), (Actions{"hold Countdown on", "paused"}));
  EXPECT_EQ(game.MsToNextSecond(), std::nullopt);
  PassMs(60'000);
  EXPECT_EQ(s().Countdown, 59);
  game.TogglePause();
  EXPECT_EQ(recorder.Take(), (Actions{"going on", "hold Countdown off"}));
  EXPECT_EQ(game.MsToNextSecond(), 700);
  PassMs(699);
  EXPECT_EQ(s().Countdown, 59);
  PassMs(1);
  EXPECT_EQ(s().Countdown, 58);
  EXPECT_EQ(game.MsToNextSecond(), 1000);
}

TEST_F(PauseTest, TheCountdownStopsWithAWinAndWithTheTimeUp) {
  StartEscapePhase();
  testing::PlacePlayer(s(), 16, 47);
  game.MovePlayer(16, 48);
  EXPECT_EQ(game.MsToNextSecond(), std::nullopt);
  PassMs(5000);
  EXPECT_EQ(s().Countdown, 60);

  game.NewGame();
  StartEscapePhase();
  s().Countdown = 1;
  PassMs(1000);
  EXPECT_EQ(s().Countdown, 0);
  EXPECT_EQ(game.MsToNextSecond(), std::nullopt);
  EXPECT_EQ(recorder.Take().back(), "end");
}

// R, P and M each do their one thing; F1 shows the controls while the game
// stands still and goes on with the countdown's second where it stood.
TEST_F(PauseTest, GameKeysResetPauseSwitchTheSoundAndShowTheControls) {
  StartEscapePhase();
  s().LiveMap(5, 10) = cellClosedDoor;
  game.Press(GameKey::Reset);
  EXPECT_EQ(s().LiveMap(5, 10), cellOpenDoor);
  EXPECT_EQ(recorder.Take(), Actions{"play Zing.wav async"});
  game.Press(GameKey::Mute);
  EXPECT_EQ(recorder.Take(), Actions{"sound switched"});
  game.Press(GameKey::Pause);
  EXPECT_TRUE(game.Paused());
  game.Press(GameKey::Pause);
  EXPECT_FALSE(game.Paused());
  recorder.Take();

  PassMs(400);
  bool pausedWhileOpen = false;
  recorder.whileMessageOpen = [&](std::string_view) {
    pausedWhileOpen = game.Paused();
    recorder.now += 10'000;  // read for ten seconds
  };
  game.Press(GameKey::Help);
  EXPECT_TRUE(pausedWhileOpen);
  EXPECT_FALSE(game.Paused());
  EXPECT_EQ(recorder.Take(),
            (Actions{"hold Countdown on", "paused", "message " + std::string(texts::kControls),
                     "going on", "hold Countdown off"}));
  EXPECT_EQ(game.MsToNextSecond(), 600);
  EXPECT_EQ(s().Countdown, 60);
}

// Presses wait for the ticks, one move of an arrow a tick; none is kept across a pause.
TEST_F(PauseTest, ArrowPressesWaitForTheTicksKeepThemBusyOnlyWhileTheyWaitAndDieInAPause) {
  EXPECT_FALSE(game.WantsKeyPolling(false));
  EXPECT_TRUE(game.WantsKeyPolling(true));  // a gamepad is read at every tick
  game.PressArrow(Arrow::Up);
  game.PressArrow(Arrow::Up);
  EXPECT_TRUE(game.WantsKeyPolling(false));
  game.KeyPollingTick();
  EXPECT_EQ(s().PlayerY, 45);
  EXPECT_TRUE(game.WantsKeyPolling(false));
  game.KeyPollingTick();
  EXPECT_EQ(s().PlayerY, 44);
  EXPECT_FALSE(game.WantsKeyPolling(false));
  game.PressArrow(Arrow::Up);  // made before the pause: dropped with it
  game.TogglePause();
  game.PressArrow(Arrow::Up);
  game.KeyPollingTick();
  game.TogglePause();
  EXPECT_FALSE(game.WantsKeyPolling(false));
  game.KeyPollingTick();
  EXPECT_EQ(s().PlayerY, 44);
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
