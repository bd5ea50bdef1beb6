// Pause, time and the game keys in a session, on a fed clock: what a pause freezes, when it is
// possible, how the countdown's seconds fall due, what R, P, M and F1 do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/texts.h"
#include "session/controls_text.h"
#include "tests/support/escape_phase.h"
#include "tests/support/place_player.h"
#include "tests/support/session_harness.h"

namespace quarvent {
namespace {

using Actions = std::vector<std::string>;

class PauseTest : public ::testing::Test {
 protected:
  PauseTest() {
    run.Start();
    run.view.Take();
  }

  GameState& s() { return run.S(); }
  Session& session() { return run.session; }
  void SpringTrap() {
    testing::PlacePlayer(s(), 16, 36);
    run.Press(Arrow::Up);
    ASSERT_TRUE(s().ResetButtonShown);
  }
  void StartEscapePhase() {
    testing::BringToEscapePhase(session().Rules(), run.now);
    run.Settle();
    run.view.Take();
  }
  void Toggle() { run.Key(GameKey::Pause); }

  testing::SessionHarness run;
};

TEST_F(PauseTest, PauseDropsArrowsAndASecondPressGoesOnWhereItStood) {
  Toggle();
  EXPECT_TRUE(session().Paused());
  run.Press(Arrow::Up);
  EXPECT_EQ(s().PlayerY, 46);
  Toggle();
  EXPECT_FALSE(session().Paused());
  run.Press(Arrow::Up);
  EXPECT_EQ(s().PlayerY, 45);
}

// The countdown's seconds fall due on the clock, each a second after the last
// one fell due, however late its timer fires.
TEST_F(PauseTest, TheCountdownTicksWhenEachSecondFallsDueOnTheClock) {
  EXPECT_EQ(session().MsToNextSecond(run.now), std::nullopt);  // before the escape phase
  run.now = 5000;
  StartEscapePhase();
  EXPECT_EQ(session().MsToNextSecond(run.now), 1000);
  run.PassMs(999);
  EXPECT_EQ(s().Countdown, 60);
  EXPECT_EQ(session().MsToNextSecond(run.now), 1);
  run.PassMs(21);  // the timer fires 20 ms late
  EXPECT_EQ(s().Countdown, 59);
  EXPECT_EQ(run.view.Take(), (Actions{"countdown 59", "play klick.wav"}));
  EXPECT_EQ(session().MsToNextSecond(run.now), 980);
  run.PassMs(980);
  EXPECT_EQ(s().Countdown, 58);
}

// A window that stood still for seconds gets one tick, not a burst of them.
TEST_F(PauseTest, AClockThatJumpsSecondsAheadGivesOneTickAndGoesOnFromThere) {
  StartEscapePhase();
  run.PassMs(4500);
  EXPECT_EQ(s().Countdown, 59);
  EXPECT_EQ(session().MsToNextSecond(run.now), 1000);
  run.PassMs(0);
  EXPECT_EQ(s().Countdown, 59);
}

// A pause neither gains nor loses time: the rest of the second it stood in
// runs after it, however long it lasted.
TEST_F(PauseTest, APauseKeepsTheRestOfTheCountdownsSecond) {
  StartEscapePhase();
  run.PassMs(1000 + 300);
  ASSERT_EQ(s().Countdown, 59);
  Toggle();
  EXPECT_EQ(session().MsToNextSecond(run.now), std::nullopt);
  run.PassMs(60'000);
  EXPECT_EQ(s().Countdown, 59);
  Toggle();
  EXPECT_EQ(session().MsToNextSecond(run.now), 700);
  run.PassMs(699);
  EXPECT_EQ(s().Countdown, 59);
  run.PassMs(1);
  EXPECT_EQ(s().Countdown, 58);
  EXPECT_EQ(session().MsToNextSecond(run.now), 1000);
}

TEST_F(PauseTest, TheCountdownStopsWithAWinAndWithTheTimeUp) {
  StartEscapePhase();
  testing::PlacePlayer(s(), 16, 47);
  run.Press(Arrow::Down);
  EXPECT_EQ(session().MsToNextSecond(run.now), std::nullopt);
  run.PassMs(5000);
  EXPECT_EQ(s().Countdown, 60);

  testing::SessionHarness other;
  other.Start();
  testing::BringToEscapePhase(other.session.Rules(), other.now);
  other.Settle();
  other.S().Countdown = 1;
  other.PassMs(1000);
  EXPECT_EQ(other.S().Countdown, 0);
  EXPECT_EQ(other.session.MsToNextSecond(other.now), std::nullopt);
  other.Settle();
  EXPECT_TRUE(other.session.Over());
}

// R, P and M each do their one thing; F1 shows the controls while the game
// stands still and goes on with the countdown's second where it stood.
TEST_F(PauseTest, GameKeysResetPauseSwitchTheSoundAndShowTheControls) {
  StartEscapePhase();
  s().LiveMap(5, 10) = cellClosedDoor;
  run.Key(GameKey::Reset);
  EXPECT_EQ(s().LiveMap(5, 10), cellOpenDoor);
  EXPECT_EQ(run.view.Take(), Actions{"play Zing.wav"});
  run.Key(GameKey::Mute);
  EXPECT_EQ(run.view.Take(), Actions{"sound switched"});
  run.Key(GameKey::Pause);
  EXPECT_TRUE(session().Paused());
  run.Key(GameKey::Pause);
  EXPECT_FALSE(session().Paused());

  run.PassMs(400);
  bool pausedWhileOpen = false;
  run.whileOpen = [&](const Pending&) {
    pausedWhileOpen = session().Paused();
    run.now += 10'000;  // read for ten seconds
  };
  run.Key(GameKey::Help);
  EXPECT_TRUE(pausedWhileOpen);
  EXPECT_FALSE(session().Paused());
  std::string controls;
  for (const Message& line : controls_text::ControlsMessage(kCountdownSeconds)) {
    controls += (controls.empty() ? "" : "\n") + Render(line);
  }
  EXPECT_EQ(run.view.Take(), (Actions{"message " + controls}));
  EXPECT_EQ(session().MsToNextSecond(run.now), 600);
  EXPECT_EQ(s().Countdown, 60);
}

// Presses wait for the ticks, one move of an arrow a tick; none is kept across a pause.
TEST_F(PauseTest, ArrowPressesWaitForTheTicksKeepThemBusyOnlyWhileTheyWaitAndDieInAPause) {
  EXPECT_FALSE(session().WantsKeyPolling(false));
  EXPECT_TRUE(session().WantsKeyPolling(true));  // a gamepad is read at every tick
  session().PressArrow(Arrow::Up, run.now, run.now);
  session().PressArrow(Arrow::Up, run.now, run.now);
  EXPECT_TRUE(session().WantsKeyPolling(false));
  session().KeyPollingTick(run.now);
  EXPECT_EQ(s().PlayerY, 45);
  EXPECT_TRUE(session().WantsKeyPolling(false));
  session().KeyPollingTick(run.now);
  EXPECT_EQ(s().PlayerY, 44);
  EXPECT_FALSE(session().WantsKeyPolling(false));
  session().PressArrow(Arrow::Up, run.now, run.now);  // made before the pause: dropped with it
  Toggle();
  session().PressArrow(Arrow::Up, run.now, run.now);
  session().KeyPollingTick(run.now);
  Toggle();
  EXPECT_FALSE(session().WantsKeyPolling(false));
  session().KeyPollingTick(run.now);
  EXPECT_EQ(s().PlayerY, 44);
}

// Each cause of a pause must go before the game goes on; the pause key
// resumes only a pause it made.
TEST_F(PauseTest, TheGameGoesOnOnlyOnceEveryCauseHasGone) {
  StartEscapePhase();
  Toggle();
  session().SetMinimised(true, run.now);
  session().SetMinimised(false, run.now);
  EXPECT_TRUE(session().Paused());
  Toggle();
  EXPECT_FALSE(session().Paused());
  session().SetMinimised(true, run.now);
  Toggle();  // the pause key resumes only its own pause: it adds one here
  session().SetMinimised(false, run.now);
  EXPECT_TRUE(session().Paused());
  Toggle();
  EXPECT_FALSE(session().Paused());
}

TEST_F(PauseTest, NoPauseWhileThePlayerCannotMove) {
  struct Case {
    const char* what;
    void (*setUp)(testing::SessionHarness&);
  };
  const Case cases[] = {
      {"during the opening message",
       [](testing::SessionHarness& h) { h.session.Start(testing::BuiltInBuilding(), 0); }},
      {"after a win",
       [](testing::SessionHarness& h) {
         h.Start();
         h.S().EscapePhase = true;
         testing::PlacePlayer(h.S(), 16, 47);
         h.Press(Arrow::Down);
       }},
      {"after the countdown ran out",
       [](testing::SessionHarness& h) {
         h.Start();
         h.session.Rules().Apply(Move::StepTo(Arrow::Up), 0);
         h.S().Countdown = 1;
         h.session.Rules().CountDownOneSecond();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SessionHarness other;
    c.setUp(other);
    other.session.PressKey(GameKey::Pause, other.now);
    other.session.SetMinimised(true, other.now);
    EXPECT_FALSE(other.session.Paused());
  }
}

// While the trap's messages are open the game is in the middle of a move; a
// pause asked for then (by minimising, say) is refused, and so are the keys
// but M, which switches the sound under the alarm.
TEST_F(PauseTest, NoPauseAndNoKeyButMWhileAMessageIsOpen) {
  testing::PlacePlayer(s(), 16, 36);
  std::vector<bool> refused;
  run.whileOpen = [&](const Pending&) {
    session().PressKey(GameKey::Mute, run.now);
    session().SetMinimised(true, run.now);
    session().PressKey(GameKey::Pause, run.now);
    session().PressKey(GameKey::Help, run.now);
    refused.push_back(!session().Paused() && run.session.Waiting().lines.front() !=
                                                 controls_text::ControlsMessage(60).front());
  };
  run.Press(Arrow::Up);
  EXPECT_EQ(refused, std::vector<bool>(5, true));
  const Actions actions = run.view.Take();
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "sound switched"), 5);
  EXPECT_FALSE(session().Paused());
  run.whileOpen = nullptr;
  session().SetMinimised(false, run.now);
  Toggle();
  EXPECT_TRUE(session().Paused());
}

TEST_F(PauseTest, ResetKeyPressesTheButtonOnlyWhileItIsShownAndNotPaused) {
  s().LiveMap(5, 10) = cellClosedDoor;
  run.Key(GameKey::Reset);
  EXPECT_EQ(s().LiveMap(5, 10), cellClosedDoor);
  EXPECT_TRUE(run.view.Take().empty());

  SpringTrap();
  s().LiveMap(5, 10) = cellClosedDoor;
  Toggle();
  run.view.Take();
  run.Key(GameKey::Reset);
  EXPECT_EQ(s().LiveMap(5, 10), cellClosedDoor);
  EXPECT_TRUE(run.view.Take().empty());

  Toggle();
  run.Key(GameKey::Reset);
  EXPECT_EQ(s().LiveMap(5, 10), cellOpenDoor);
  EXPECT_EQ(run.view.Take(), Actions{"play Zing.wav"});
}

TEST_F(PauseTest, ANewBuildingStartsUnpausedWithTheResetButtonHidden) {
  SpringTrap();
  Toggle();
  run.answerYes = true;
  run.Key(GameKey::NextBuilding);
  EXPECT_FALSE(session().Paused());
  EXPECT_FALSE(s().ResetButtonShown);
}

}  // namespace
}  // namespace quarvent
