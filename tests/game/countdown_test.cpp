// The countdown's ticks and the end of the game, and which digit files show each value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/countdown.h"
#include "game/rules.h"
#include "tests/support/recording_presentation.h"

namespace quarvent {
namespace {

TEST(CountdownDigits, NameTheTensAndUnitsFiles) {
  struct Case {
    int countdown;
    const char* tens;
    const char* units;
  };
  for (const Case c :
       {Case{60, "6.bmp", "0.bmp"}, Case{59, "5.bmp", "9.bmp"}, Case{10, "1.bmp", "0.bmp"},
        Case{9, "0.bmp", "9.bmp"}, Case{1, "0.bmp", "1.bmp"}, Case{0, "0.bmp", "0.bmp"}}) {
    const auto files = CountdownDigitFiles(c.countdown);
    EXPECT_EQ(files[0], c.tens) << c.countdown;
    EXPECT_EQ(files[1], c.units) << c.countdown;
  }
}

// Every tick shows the new value and clicks; the last one stops the countdown,
// plays the game-over sound to its end, shows the message and only then ends the
// program. Input is off from the last tick on.
TEST(CountdownTick, CountsDownAndEndsTheGameAtZero) {
  testing::RecordingPresentation presentation;
  Game game(presentation);
  game.NewGame();
  for (int left = kCountdownSeconds - 1; left >= 1; --left) {
    game.CountdownTick();
    ASSERT_EQ(presentation.Take(), (std::vector<std::string>{"countdown " + std::to_string(left),
                                                             "play klick.wav async"}));
    ASSERT_TRUE(game.State().InputEnabled);
  }
  game.CountdownTick();
  EXPECT_EQ(presentation.Take(),
            (std::vector<std::string>{"timer Countdown off", "ended lost", "countdown 0",
                                      "play klick.wav async", "stop async",
                                      "play gameover.wav sync", "message  Game Over ", "end"}));
  EXPECT_FALSE(game.State().InputEnabled);
  EXPECT_EQ(game.State().Countdown, 0);
}

}  // namespace
}  // namespace quarvent
