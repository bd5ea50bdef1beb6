// What the player hears and sees at each moment of a game, in order: a door closing, the trap,
// the escape, the reset, the win and the last second.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/texts.h"
#include "tests/support/escape_phase.h"
#include "tests/support/place_player.h"
#include "tests/support/session_harness.h"

namespace quarvent {
namespace {

using Actions = std::vector<std::string>;

Actions TrapActions() {
  Actions actions = {"stop", "play doorold.wav"};
  for (const std::string_view text : texts::kTrap)
    actions.push_back("message " + std::string(text));
  actions.push_back("show ResetButton");
  return actions;
}

class MomentsTest : public ::testing::Test {
 protected:
  MomentsTest() {
    run.Start();
    run.view.Take();
  }
  GameState& s() { return run.S(); }
  Cell LevelDoorRowCell(int x) { return s().LiveMap(x, kLevelDoorRow); }

  testing::SessionHarness run;
};

TEST_F(MomentsTest, ADoorClosingCutsOffWhatPlaysForItsOwnSound) {
  testing::PlacePlayer(s(), 5, 11);
  run.Press(Arrow::Up);
  EXPECT_EQ(run.view.Take(), (Actions{"stop", "play close.wav"}));
}

// The messages explain the task with the level door already shut behind the
// player; the reset button shows once they have been read.
TEST_F(MomentsTest, TheTrapShutsTheLevelDoorThenExplainsTheTask) {
  testing::PlacePlayer(s(), 16, 36);
  std::vector<Cell> rowWhileOpen;
  run.whileOpen = [&](const Pending&) { rowWhileOpen.push_back(LevelDoorRowCell(16)); };
  run.Press(Arrow::Up);
  EXPECT_EQ(run.view.Take(), TrapActions());
  EXPECT_EQ(rowWhileOpen, std::vector<Cell>(5, cellLevelDoor));
}

// The key shows with the alarm; the countdown, its panel and the open level
// door come once the message has been read, and the alarm stops then.
TEST_F(MomentsTest, TheEscapeStartsItsCountdownOnceItsMessageIsRead) {
  testing::PlacePlayer(s(), 16, 36);
  run.Press(Arrow::Up);  // the trap
  run.view.Take();
  bool closedWhileOpen = false;
  std::optional<std::int32_t> countdownWhileOpen = 0;
  run.whileOpen = [&](const Pending&) {
    closedWhileOpen = LevelDoorRowCell(14) == cellLevelDoor;
    countdownWhileOpen = run.session.MsToNextSecond(run.now);
    run.now += 7000;  // read for seven seconds
  };
  run.session.Edit(Move{Move::Kind::CloseAllDoorsButOne}, run.now);
  testing::PlacePlayer(s(), 23, 33);
  run.Press(Arrow::Up);
  const Actions expected = {"stop",
                            "play close.wav",
                            "show Key",
                            "play danger.wav",
                            "message " + std::string(texts::kEscape),
                            "show CountdownPanel",
                            "stop"};
  EXPECT_EQ(run.view.Take(), expected);
  EXPECT_TRUE(closedWhileOpen);
  EXPECT_EQ(countdownWhileOpen, std::nullopt);
  for (int x = 14; x <= 19; ++x) EXPECT_EQ(LevelDoorRowCell(x), cellFloor) << x;
  EXPECT_EQ(run.session.MsToNextSecond(run.now), 1000);
}

TEST_F(MomentsTest, TheResetChimesAndTheWinShowsItsTimeThenPlaysAndShowsTheBanner) {
  testing::BringToEscapePhase(run.session.Rules(), run.now);
  run.Settle();
  run.view.Take();
  run.Key(GameKey::Reset);
  EXPECT_EQ(run.view.Take(), Actions{"play Zing.wav"});
  testing::PlacePlayer(s(), 16, 47);
  run.now += 12'345;
  run.Press(Arrow::Down);
  const Actions actions = run.view.Take();
  ASSERT_EQ(actions.size(), 3u);
  EXPECT_EQ(actions[0].rfind("win time ", 0), 0u);
  EXPECT_NE(actions[0].find("12,4"), std::string::npos) << actions[0];
  EXPECT_EQ(actions[1], "play fanfare.wav");
  EXPECT_EQ(actions[2], "show WinBanner");
}

// Every second shows its digits and clicks; the last one is followed by the
// game-over sound, heard to its end, then its message, then the program's end.
TEST_F(MomentsTest, TheCountdownCountsDownAndTheLastSecondEndsTheGame) {
  testing::BringToEscapePhase(run.session.Rules(), run.now);
  run.Settle();
  run.view.Take();
  for (int left = kCountdownSeconds - 1; left >= 1; --left) {
    run.PassMs(1000);
    ASSERT_EQ(run.view.Take(), (Actions{"countdown " + std::to_string(left), "play klick.wav"}));
    ASSERT_TRUE(s().InputEnabled);
  }
  run.PassMs(1000);
  EXPECT_FALSE(s().InputEnabled);
  EXPECT_EQ(s().Ended, Outcome::Lost);
  EXPECT_EQ(run.session.Waiting().kind, Pending::Kind::Sound);
  run.Settle();
  EXPECT_EQ(run.view.Take(), (Actions{"countdown 0", "play klick.wav", "stop", "held gameover.wav",
                                      "message " + std::string(texts::kGameOver)}));
  EXPECT_TRUE(run.session.Over());
}

}  // namespace
}  // namespace quarvent
