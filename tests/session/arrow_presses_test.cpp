// Arrow presses on the way to the key-polling ticks of a session, on a fed clock: none merged,
// none reordered, too old ones dropped, ones made during a message kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "game/arrow_presses.h"
#include "tests/support/place_player.h"
#include "tests/support/session_harness.h"

namespace quarvent {
namespace {

struct Timed {
  Arrow arrow;
  std::int64_t madeMs;
};

class ArrowPressesTest : public ::testing::Test {
 protected:
  ArrowPressesTest() { run.Start(); }

  GameState& s() { return run.S(); }
  void NewGame() {
    run.answerYes = true;
    run.Key(GameKey::NextBuilding);
  }
  void PressArrow(Arrow arrow, std::int64_t madeMs) {
    run.session.PressArrow(arrow, madeMs, run.now);
  }
  void PressArrow(Arrow arrow) { PressArrow(arrow, run.now); }
  // The clock moves on to the next tick, 10 ms later, and the tick runs.
  void Tick() {
    run.now += 10;
    run.session.KeyPollingTick(run.now);
  }
  void ExpectPlayerAt(int x, int y) {
    EXPECT_EQ(s().PlayerX, x);
    EXPECT_EQ(s().PlayerY, y);
  }

  testing::SessionHarness run;
};

TEST_F(ArrowPressesTest, FourPressesOfOneArrowBeforeOneTickMoveFourTimesOverFourTicks) {
  for (int i = 0; i < 4; ++i) PressArrow(Arrow::Up, 1);
  for (int y : {45, 44, 43, 42}) {
    Tick();
    ExpectPlayerAt(16, y);
  }
  EXPECT_FALSE(run.session.WantsKeyPolling(false));
}

// A wall at (15, 45) tells the orders apart: left then up ends at (15, 46)
// below the wall, up then left at (16, 45) beside it.
TEST_F(ArrowPressesTest, PressesMoveInTheOrderTheyWereMadeAndSimultaneousOnesInTheTicksOrder) {
  struct Case {
    const char* what;
    std::vector<Timed> presses;
    int x, y;  // after one tick
  };
  const Case cases[] = {
      {"left, then up 2 ms later", {{Arrow::Left, 1}, {Arrow::Up, 3}}, 15, 46},
      {"up, then left", {{Arrow::Up, 1}, {Arrow::Left, 3}}, 16, 45},
      {"left and up at the same moment: up first", {{Arrow::Left, 1}, {Arrow::Up, 1}}, 16, 45},
      // The second left waits for the next tick, and the up made after it with it.
      {"left, left, up", {{Arrow::Left, 1}, {Arrow::Left, 2}, {Arrow::Up, 3}}, 15, 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewGame();
    s().LiveMap(15, 45) = cellWall;
    s().LiveMap(14, 45) = cellWall;
    for (const Timed& press : c.presses) PressArrow(press.arrow, run.now + press.madeMs);
    Tick();
    ExpectPlayerAt(c.x, c.y);
  }
  // The last case's second tick: the second left, then the up (blocked by the wall at (14, 45)).
  Tick();
  ExpectPlayerAt(14, 46);
  EXPECT_FALSE(run.session.WantsKeyPolling(false));
}

TEST_F(ArrowPressesTest, APressThatWaitedLongerThanTheLifetimeIsDropped) {
  struct Case {
    std::int64_t waitedMs;
    bool moves;
  };
  for (const Case c : {Case{kPressLifetimeMs, true}, Case{kPressLifetimeMs + 1, false}}) {
    SCOPED_TRACE(c.waitedMs);
    NewGame();
    PressArrow(Arrow::Up, run.now);
    run.now += c.waitedMs;
    run.session.KeyPollingTick(run.now);
    EXPECT_EQ(s().PlayerY, c.moves ? 45 : 46);
    EXPECT_FALSE(run.session.WantsKeyPolling(false));
  }
}

// The trap's messages stay open for a minute; of two left presses made during
// them, one moves at the first tick after them, the other at the next: the
// time a message is open does not age them.
TEST_F(ArrowPressesTest, PressesMadeDuringAMessageMoveOnceEachAfterItHoweverLongItWasOpen) {
  testing::PlacePlayer(s(), 16, 36);
  bool pressed = false;
  run.whileOpen = [&](const Pending&) {
    run.now += 12'000;
    if (pressed) return;
    PressArrow(Arrow::Left);
    PressArrow(Arrow::Left);
    pressed = true;
  };
  PressArrow(Arrow::Up);
  Tick();
  ASSERT_TRUE(s().ResetButtonShown);
  ExpectPlayerAt(16, 34);
  run.Settle();
  Tick();
  ExpectPlayerAt(15, 34);
  Tick();
  ExpectPlayerAt(14, 34);
  Tick();
  ExpectPlayerAt(14, 34);
}

// A press made while the opening message was open moves once the game begins,
// however long the message was read.
TEST(ArrowPressesBeforeTheGame, MoveOnceItHasBegun) {
  testing::SessionHarness fresh;
  fresh.session.Start(testing::BuiltInBuilding(), 0);
  fresh.session.PressArrow(Arrow::Up, 0, 0);
  fresh.now = 20'000;
  fresh.Settle();
  fresh.session.KeyPollingTick(fresh.now);
  EXPECT_EQ(fresh.S().PlayerY, 45);
}

// However many presses arrive, no more than kMostWaitingPresses wait; the rest are dropped.
TEST(ArrowPressesQueue, HoldsABoundedNumberOfPresses) {
  ArrowPresses presses;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < kMostWaitingPresses + 10; ++i) {
    kept += presses.Add(kArrows[i % 4], static_cast<std::int64_t>(i)) ? 1 : 0;
  }
  EXPECT_EQ(kept, kMostWaitingPresses);
  std::size_t taken = 0;
  for (int tick = 0; tick < 1000 && !presses.Empty(); ++tick) {
    presses.StartTick(0, 0);
    while (presses.TakeNext()) ++taken;
  }
  EXPECT_EQ(taken, kMostWaitingPresses);
}

}  // namespace
}  // namespace quarvent
