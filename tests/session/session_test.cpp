// What holds a session and what ends it, presses that belong to one building,
// and whole games played headless to the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/texts.h"
#include "solver/plan.h"
#include "tests/support/escape_phase.h"
#include "tests/support/place_player.h"
#include "tests/support/session_harness.h"

namespace quarvent {
namespace {

using Actions = std::vector<std::string>;

// Until the opening message is read there is no game: the board is blank,
// presses wait, and answering what is not pending changes nothing.
TEST(Session, TheGameBeginsOnlyOnceTheOpeningMessageIsRead) {
  testing::SessionHarness run;
  run.session.Start(testing::BuiltInBuilding(), 0);
  ASSERT_EQ(run.session.Waiting().kind, Pending::Kind::Message);
  EXPECT_EQ(run.session.Waiting().lines.front().text, texts::kOpening);
  EXPECT_EQ(run.S().LiveMap, TMap{});
  EXPECT_FALSE(run.S().InputEnabled);
  run.session.SoundEnded(0);  // no sound is held: nothing happens
  EXPECT_EQ(run.session.Waiting().kind, Pending::Kind::Message);

  run.now = 800;
  run.session.PressArrow(Arrow::Up, 700, run.now);  // made while the message is open
  run.session.KeyPollingTick(run.now);
  run.session.Answer(true, run.now);
  EXPECT_EQ(run.session.Waiting().kind, Pending::Kind::None);
  EXPECT_EQ(run.S().PlayerY, kStartY);
  run.session.Answer(true, run.now);  // nothing pending: nothing happens
  run.session.KeyPollingTick(run.now + 10);
  EXPECT_EQ(run.S().PlayerY, kStartY - 1) << "the press waited for the game";
}

// Presses made while the trap's messages are open wait and move, in order,
// once the messages have been read; none moves while one is open.
TEST(Session, PressesWaitBehindAMessageAndMoveOnceItIsRead) {
  testing::SessionHarness run;
  run.Start();
  testing::PlacePlayer(run.S(), 16, 36);
  run.session.PressArrow(Arrow::Up, run.now, run.now);
  run.session.PressArrow(Arrow::Left, run.now, run.now);  // in the same tick, after the trap
  run.session.KeyPollingTick(run.now);
  ASSERT_EQ(run.session.Waiting().kind, Pending::Kind::Message);
  EXPECT_EQ(run.S().PlayerX, 16);
  EXPECT_EQ(run.S().PlayerY, 34);
  run.session.PressArrow(Arrow::Left, run.now + 5, run.now + 5);
  for (int tick = 1; tick <= 3; ++tick) run.session.KeyPollingTick(run.now + 10 * tick);
  EXPECT_EQ(run.S().PlayerX, 16) << "a move while a message is open";
  EXPECT_FALSE(run.session.WantsKeyPolling(true));
  run.Settle();
  EXPECT_TRUE(run.session.WantsKeyPolling(false));
  run.session.KeyPollingTick(run.now);
  EXPECT_EQ(run.S().PlayerX, 15);  // one left press; the other at the next tick
  run.session.KeyPollingTick(run.now + 10);
  EXPECT_EQ(run.S().PlayerX, 14);
  EXPECT_EQ(run.S().PlayerY, 34);
}

// A press after a win, or any made before N, belongs to the building that
// ended: the next building starts untouched and N never asks about it.
TEST(Session, PressesNeverReachTheNextBuilding) {
  testing::SessionHarness run;
  run.Start();
  testing::BringToEscapePhase(run.session.Rules(), run.now);
  run.Settle();
  testing::PlacePlayer(run.S(), 16, 47);
  run.Press(Arrow::Down);
  ASSERT_EQ(run.S().Ended, Outcome::Won);
  for (const Arrow arrow : {Arrow::Up, Arrow::Up, Arrow::Left}) {
    run.session.PressArrow(arrow, run.now, run.now);
  }
  run.now += 500;
  run.Key(GameKey::NextBuilding);
  EXPECT_EQ(run.view.Take().back(), "message " + std::string(texts::kOpening));
  // A press made before the building began and handed over late.
  run.session.PressArrow(Arrow::Up, run.now - 100, run.now);
  for (int tick = 0; tick < 5; ++tick) run.session.KeyPollingTick(run.now += 10);
  EXPECT_EQ(run.S().PlayerX, kStartX);
  EXPECT_EQ(run.S().PlayerY, kStartY);
  EXPECT_FALSE(run.session.Rules().InProgress());
  run.Key(GameKey::NextBuilding);
  EXPECT_EQ(run.view.Take().front(), "stop") << "N asked to give up a game never played";
}

// The built-in building played to a win by its plan, key by key through the
// session as the window hands keys over, every message read and every sound
// heard by the test; and the same building lost by standing still.
TEST(Session, WholeGamesPlayHeadlessToTheWinAndToTheGameOver) {
  const solver::Solution solution = solver::Solve(BuildLevel(), {kStartX, kStartY});
  ASSERT_TRUE(solution.plan);
  testing::SessionHarness won;
  won.Start();
  int messages = 0;
  won.whileOpen = [&](const Pending& pending) {
    messages += pending.kind == Pending::Kind::Message;
  };
  for (const solver::Key key : solution.plan->keys) {
    won.now += 33;
    if (key.IsReset()) {
      won.Key(GameKey::Reset);
    } else {
      won.Press(key.ArrowKey());
    }
    won.PassMs(0);
  }
  EXPECT_EQ(won.S().Ended, Outcome::Won);
  EXPECT_EQ(messages, 6);  // the trap's five and the escape's
  const Actions actions = won.view.Take();
  EXPECT_EQ(actions.back(), "show WinBanner");
  EXPECT_FALSE(won.session.Over());

  testing::SessionHarness lost;
  lost.Start();
  testing::BringToEscapePhase(lost.session.Rules(), lost.now);
  lost.Settle();
  for (int second = 0; second < kCountdownSeconds; ++second) lost.PassMs(1000);
  lost.Settle();
  EXPECT_EQ(lost.S().Ended, Outcome::Lost);
  EXPECT_TRUE(lost.session.Over());
}

}  // namespace
}  // namespace quarvent
