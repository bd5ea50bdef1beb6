// SDL game controllers through a virtual pad: found when plugged in, read, let go when pulled out.
#include "gamepad/gamepads.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/support/virtual_pad.h"

namespace quarvent::gamepad {
namespace {

using testing::VirtualPad;
using namespace std::chrono_literals;

TEST(Gamepads, NoPadNoPresses) {
  Gamepads pads;
  EXPECT_FALSE(pads.LookForPads());
  EXPECT_FALSE(pads.Poll().Any());
}

TEST(Gamepads, APadPluggedInBeforeIsFoundAtOnce) {
  // The pad exists before the Gamepads does, and LookForPads is not called here, so the
  // constructor alone has to find it.
  VirtualPad pad;
  ASSERT_TRUE(pad.Plugged());
  Gamepads pads;
  EXPECT_EQ(pads.AttachedCount(), 1);
}

// Each control of the pad, pressed and let go, gives its one press.
TEST(Gamepads, DpadStickSouthAndStartGiveTheirPresses) {
  // The other order: the pad comes after the Gamepads, so LookForPads has to pick it up before a
  // poll can read it.
  Gamepads pads;
  VirtualPad pad;
  ASSERT_TRUE(pads.LookForPads());
  struct Case {
    const char* what;
    std::function<void(VirtualPad&, bool)> set;
    std::function<bool(const Presses&)> pressed;
  };
  const auto dpad = [](SDL_GameControllerButton b) {
    return [b](VirtualPad& p, bool down) { p.Button(b, down); };
  };
  // Takes `d` by value, because the returned lambda is stored in the table and runs after this
  // call has ended.
  const auto direction = [](Direction d) {
    return [d](const Presses& p) { return p.directions[int(d)]; };
  };
  // SDL's vertical axis is negative upwards, so -32768 is the stick fully up; 0 lets it spring
  // back to the middle.
  const Case cases[] = {
      {"d-pad down", dpad(SDL_CONTROLLER_BUTTON_DPAD_DOWN), direction(Direction::Down)},
      {"d-pad right", dpad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), direction(Direction::Right)},
      {"d-pad up", dpad(SDL_CONTROLLER_BUTTON_DPAD_UP), direction(Direction::Up)},
      {"d-pad left", dpad(SDL_CONTROLLER_BUTTON_DPAD_LEFT), direction(Direction::Left)},
      {"stick up",
       [](VirtualPad& p, bool down) { p.Axis(SDL_CONTROLLER_AXIS_LEFTY, down ? -32768 : 0); },
       direction(Direction::Up)},
      {"stick right",
       [](VirtualPad& p, bool down) { p.Axis(SDL_CONTROLLER_AXIS_LEFTX, down ? 30000 : 0); },
       direction(Direction::Right)},
      {"south", dpad(SDL_CONTROLLER_BUTTON_A), [](const Presses& p) { return p.reset; }},
      {"start", dpad(SDL_CONTROLLER_BUTTON_START), [](const Presses& p) { return p.pause; }},
  };
  // One clock runs on through all the cases, three polls of 10 ms each, so time never steps back
  // between them.
  auto now = PadInput::Clock::now();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(pad, true);
    const Presses down = pads.Poll(now += 10ms);
    EXPECT_TRUE(c.pressed(down));
    // Exactly one press: no other control answered.
    int count = down.reset + down.pause;
    for (bool d : down.directions) count += d;
    EXPECT_EQ(count, 1);
    // Still held 10 ms later: no second press, as the repeat delay has not yet passed.
    EXPECT_FALSE(pads.Poll(now += 10ms).Any());
    // Let go before the next case, which must start with nothing held.
    c.set(pad, false);
    EXPECT_FALSE(pads.Poll(now += 10ms).Any());
  }
}

TEST(Gamepads, APadPluggedInAndPulledOutWhileRunning) {
  Gamepads pads;
  auto pad = std::make_unique<VirtualPad>();
  EXPECT_TRUE(pads.LookForPads());
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  EXPECT_TRUE(pads.Poll().directions[int(Direction::Up)]);
  // Pulled out with the d-pad still held up: that direction must not outlive the pad.
  pad->Unplug();
  EXPECT_FALSE(pads.LookForPads());
  EXPECT_FALSE(pads.Poll().Any());
  // Plugged in again: found again.
  pad = std::make_unique<VirtualPad>();
  EXPECT_TRUE(pads.LookForPads());
  // One, not two: the pad pulled out earlier is no longer counted beside the new one.
  EXPECT_EQ(pads.AttachedCount(), 1);
}

}  // namespace
}  // namespace quarvent::gamepad
