// H as the player meets it: the mark that stays until the player moves and never covers them,
// the reset's advice that holds nothing, why H gives no hint where it gives none, and what the
// window's title adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/texts.h"
#include "session/session_texts.h"
#include "solver/hint.h"
#include "tests/support/escape_phase.h"
#include "tests/support/place_player.h"
#include "tests/support/session_harness.h"

namespace quarvent {
namespace {

// Always the same hint, or none.
class StubHints : public HintFinder {
 public:
  explicit StubHints(Hint::Step step) : step_(step) {}
  Hint Find(const GameState&) const override {
    if (step_ == Hint::Step::None) return {};
    return {.step = step_, .keys = {}, .mark = {{16, 45}, {16, 44}}, .resetsToWin = 0};
  }

 private:
  Hint::Step step_;
};

bool MarksThePlayer(const Session& session) {
  const MarkedCell player{session.State().PlayerX, session.State().PlayerY};
  const auto mark = session.Mark();
  return std::find(mark.begin(), mark.end(), player) != mark.end();
}

TEST(HintMark, StaysUntilThePlayerMovesAndAtLeastTwoSeconds) {
  const solver::HintPlanner planner;
  testing::SessionHarness run;
  run.session.UseHints(&planner);
  run.Start();
  run.Key(GameKey::Hint);
  ASSERT_FALSE(run.session.Mark().empty());
  EXPECT_FALSE(MarksThePlayer(run.session));
  EXPECT_EQ(run.session.MarkGoesAtMs(), std::nullopt) << "a time before the player moved";
  run.now += 60'000;
  run.session.Tick(run.now);
  EXPECT_FALSE(run.session.Mark().empty()) << "gone without a move";
  run.Press(Arrow::Up);
  EXPECT_TRUE(run.session.Mark().empty()) << "stayed after a move, long after two seconds";

  run.Key(GameKey::Hint);
  const std::int64_t shown = run.now;
  run.now += 500;
  run.Press(Arrow::Up);
  EXPECT_FALSE(run.session.Mark().empty()) << "gone before two seconds";
  EXPECT_EQ(run.session.MarkGoesAtMs(), shown + kHintShownMs);
  run.session.Tick(shown + kHintShownMs - 1);
  EXPECT_FALSE(run.session.Mark().empty());
  run.session.Tick(shown + kHintShownMs);
  EXPECT_TRUE(run.session.Mark().empty());
  EXPECT_EQ(run.session.MarkGoesAtMs(), std::nullopt);
}

// In the escape phase, shut in, the way goes on only after a reset: the
// advice is a text beside the mark, the countdown runs on and nothing waits
// for an answer. The reset takes the advice away and leaves the mark.
TEST(HintMark, TheResetsAdviceHoldsNothing) {
  const solver::HintPlanner planner;
  testing::SessionHarness run;
  run.session.UseHints(&planner);
  run.Start();
  run.now = 10'000;
  testing::BringToEscapePhase(run.session.Rules(), run.now);
  run.Settle();
  testing::PlacePlayer(run.S(), 5, 5);
  run.session.Edit(Move{Move::Kind::CloseAllDoorsButOne}, run.now);
  run.S().LiveMap(23, 32) = cellClosedDoor;
  run.session.PressKey(GameKey::Hint, run.now);
  EXPECT_EQ(run.session.Waiting().kind, Pending::Kind::None);
  ASSERT_TRUE(run.session.HintNote());
  EXPECT_EQ(run.session.HintNote()->text, texts::kHintReset);
  EXPECT_FALSE(run.session.Mark().empty());
  EXPECT_TRUE(run.session.MsToNextSecond(run.now).has_value()) << "the countdown stood still";
  run.PassMs(1000);
  EXPECT_EQ(run.S().Countdown, kCountdownSeconds - 1);
  run.Key(GameKey::Reset);
  EXPECT_FALSE(run.session.HintNote());
  EXPECT_FALSE(run.session.Mark().empty());
}

// Wherever H gives no hint, it says why beside the board for a few seconds,
// counts no hint, marks nothing and opens nothing.
TEST(HintRefused, EachSituationSaysWhy) {
  const StubHints walk(Hint::Step::Walk);
  const StubHints none(Hint::Step::None);
  struct Situation {
    const char* what;
    const HintFinder* hints;
    std::function<void(testing::SessionHarness&)> setUp;
    const char* says;
  };
  const std::vector<Situation> situations = {
      {"no hints in this game", nullptr, [](testing::SessionHarness&) {},
       session_texts::kHintNoHints},
      {"paused", &walk, [](testing::SessionHarness& run) { run.Key(GameKey::Pause); },
       session_texts::kHintPaused},
      {"a message open", &walk,
       [](testing::SessionHarness& run) { run.session.PressKey(GameKey::Help, run.now); },
       session_texts::kHintMessageOpen},
      {"after the win", &walk,
       [](testing::SessionHarness& run) {
         testing::BringToEscapePhase(run.session.Rules(), run.now);
         run.Settle();
         testing::PlacePlayer(run.S(), 16, 47);
         run.Press(Arrow::Down);
       },
       session_texts::kHintGameEnded},
      {"after the game over", &walk,
       [](testing::SessionHarness& run) {
         testing::BringToEscapePhase(run.session.Rules(), run.now);
         run.Settle();
         for (int second = 0; second < kCountdownSeconds; ++second) run.PassMs(1000);
       },
       session_texts::kHintGameEnded},
      {"no way to the win", &none, [](testing::SessionHarness&) {}, session_texts::kHintNoWay},
  };
  for (const Situation& situation : situations) {
    SCOPED_TRACE(situation.what);
    testing::SessionHarness run;
    run.session.UseHints(situation.hints);
    run.Start();
    run.Press(Arrow::Up);  // a game going on
    situation.setUp(run);
    const Pending::Kind pending = run.session.Waiting().kind;
    const int hints = run.S().HintsUsed;
    run.session.PressKey(GameKey::Hint, run.now);
    ASSERT_TRUE(run.session.HintNote());
    EXPECT_EQ(run.session.HintNote()->text, situation.says);
    EXPECT_EQ(run.session.HintNoteContext(), std::string(session_texts::kContext));
    EXPECT_EQ(run.session.Waiting().kind, pending);
    EXPECT_EQ(run.S().HintsUsed, hints);
    EXPECT_TRUE(run.session.Mark().empty());
    EXPECT_EQ(run.session.MarkGoesAtMs(), run.now + kHintRefusedShownMs);
    run.session.Tick(run.now + kHintRefusedShownMs);
    EXPECT_FALSE(run.session.HintNote());
  }
}

// The title says what the game does not show elsewhere: the sound off, the
// hints used and an edited board; a new start of the building has none.
TEST(TitleNotes, SayMutedHintsAndEdited) {
  const StubHints walk(Hint::Step::Walk);
  testing::SessionHarness run;
  run.session.UseHints(&walk);
  run.Start();
  const auto notes = [&](bool muted) {
    std::vector<std::string> said;
    for (const Message& note : run.session.TitleNotes(muted)) said.push_back(Render(note));
    return said;
  };
  EXPECT_EQ(notes(false), std::vector<std::string>{});
  EXPECT_EQ(notes(true), std::vector<std::string>{"stumm"});
  run.Key(GameKey::Hint);
  run.Key(GameKey::Hint);
  EXPECT_EQ(notes(false), std::vector<std::string>{"Tipps: 2"});
  run.session.Edit(Move::Edit(Move::Kind::ToggleWall, 3, 40), run.now);
  EXPECT_EQ(notes(true), (std::vector<std::string>{"stumm", "Tipps: 2", "bearbeitet"}));
  run.Press(Arrow::Up);
  run.Key(GameKey::Restart);
  EXPECT_EQ(notes(false), std::vector<std::string>{});
}

}  // namespace
}  // namespace quarvent
