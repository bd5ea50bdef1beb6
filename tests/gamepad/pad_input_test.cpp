// Presses from held controls: one per push, repeats while held, the stick's hysteresis.
#include "gamepad/pad_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvent::gamepad {
namespace {

using namespace std::chrono_literals;

// Presses as letters: D R U L for the directions, A for reset, S for Start.
std::string Letters(const Presses& p) {
  std::string s;
  const char names[] = {'D', 'R', 'U', 'L'};
  for (int d = 0; d < kDirectionCount; ++d)
    if (p.directions[d]) s += names[d];
  if (p.reset) s += 'A';
  if (p.pause) s += 'S';
  return s;
}

class PadInputTest : public ::testing::Test {
 protected:
  // Feeds `held` at `ms` milliseconds after the start.
  std::string At(int ms, const Held& held) {
    return Letters(input.Update(held, PadInput::Clock::time_point{} + 1h + ms * 1ms));
  }
  static Held Dpad(Direction d) {
    Held held;
    held.dpad[int(d)] = true;
    return held;
  }
  static Held Stick(int x, int y) {
    Held held;
    held.stickX = std::int16_t(x);
    held.stickY = std::int16_t(y);
    return held;
  }
  PadInput input;
};

TEST_F(PadInputTest, AHeldDirectionPressesOnceThenRepeatsLikeAKey) {
  const Held up = Dpad(Direction::Up);
  EXPECT_EQ(At(0, up), "U");
  EXPECT_EQ(At(10, up), "");
  EXPECT_EQ(At(kRepeatDelay.count() - 1, up), "");
  EXPECT_EQ(At(kRepeatDelay.count(), up), "U");
  EXPECT_EQ(At(kRepeatDelay.count() + 10, up), "");
  EXPECT_EQ(At(kRepeatDelay.count() + kRepeatInterval.count(), up), "U");
  EXPECT_EQ(At(kRepeatDelay.count() + kRepeatInterval.count() + 5, Held{}), "");
  EXPECT_EQ(At(kRepeatDelay.count() + kRepeatInterval.count() + 10, up), "U");
}

// A poll that comes late (a message was open) gives one repeat, not a burst.
TEST_F(PadInputTest, ALatePollGivesOneRepeat) {
  const Held left = Dpad(Direction::Left);
  EXPECT_EQ(At(0, left), "L");
  EXPECT_EQ(At(5000, left), "L");
  EXPECT_EQ(At(5001, left), "");
}

TEST_F(PadInputTest, TheStickPressesOncePerPushWhateverItsWobble) {
  struct Step {
    int x, y;
    const char* presses;
  };
  // Past the push threshold it counts as pushed until it falls below the lower
  // release threshold; around either threshold it gives no further press.
  const Step steps[] = {
      {0, 0, ""},
      {0, kStickPushed - 1, ""},
      {0, kStickPushed, "D"},
      {0, kStickReleased, ""},
      {0, kStickPushed + 500, ""},
      {0, kStickReleased + 1, ""},
      {0, kStickReleased - 1, ""},
      {0, kStickPushed - 1, ""},
      {0, 32767, "D"},
      {0, 0, ""},
      {-32768, 0, "L"},
      {32767, 0, "R"},
      {0, -32768, "U"},
      {kStickPushed, kStickPushed, "DR"},
  };
  int ms = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.x) + "," + std::to_string(step.y));
    EXPECT_EQ(At(ms, Stick(step.x, step.y)), step.presses);
    ms += 10;
  }
}

TEST_F(PadInputTest, ButtonsPressWhenTheyGoDownAndNeverRepeat) {
  Held both;
  both.south = true;
  both.start = true;
  EXPECT_EQ(At(0, both), "AS");
  EXPECT_EQ(At(kRepeatDelay.count() * 3, both), "");
  Held southOnly;
  southOnly.south = true;
  EXPECT_EQ(At(kRepeatDelay.count() * 3 + 10, southOnly), "");
  EXPECT_EQ(At(kRepeatDelay.count() * 3 + 20, both), "S");
}

// What was held when the window came back counts only once let go; other
// controls count at once.
TEST_F(PadInputTest, AfterForgetWhatIsHeldCountsOnlyOnceLetGo) {
  Held held = Dpad(Direction::Right);
  held.south = true;
  input.Forget(held);
  EXPECT_EQ(At(10, held), "");
  EXPECT_EQ(At(kRepeatDelay.count() * 3, held), "");  // no repeat either
  Held more = held;
  more.start = true;
  more.dpad[int(Direction::Up)] = true;
  EXPECT_EQ(At(kRepeatDelay.count() * 3 + 10, more), "US");
  EXPECT_EQ(At(kRepeatDelay.count() * 3 + 20, Dpad(Direction::Right)), "");
  EXPECT_EQ(At(kRepeatDelay.count() * 3 + 30, Held{}), "");
  EXPECT_EQ(At(kRepeatDelay.count() * 3 + 40, held), "RA");
}

}  // namespace
}  // namespace quarvent::gamepad
