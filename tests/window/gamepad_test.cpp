// The gamepad in the game window, through SDL's virtual pad: moves, reset, pause, plugging, focus.
#include <QLabel>
#include <QTest>

#include "tests/support/virtual_pad.h"
#include "tests/support/window_fixture.h"
#include "window/image_view.h"
#include "window/polling_timer.h"

namespace quarvent::testing {
namespace {

class GamepadTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Activate(*form);
  }
  static void Activate(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // The window made anew, so that it finds the pads plugged in by then.
  void NewActiveWindow() {
    NewWindow();
    Activate(*form);
  }
  void Tap(SDL_GameControllerButton button) {
    pad->Button(button, true);
    form->KeyPollingTick();
    pad->Button(button, false);
    form->KeyPollingTick();
  }
  bool Polling() { return Child<PollingTimer>("Timer2")->isTicking(); }
  bool Paused() { return Child<QLabel>("PauseCover")->isVisible(); }

  std::unique_ptr<VirtualPad> pad;
};

TEST_F(GamepadTest, DpadAndStickMoveOnePressPerPush) {
  pad = std::make_unique<VirtualPad>();
  NewActiveWindow();
  ASSERT_TRUE(form->Gamepads().AnyAttached());
  Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(S().PlayerX, 15);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(S().PlayerX, 16);

  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  form->KeyPollingTick();
  EXPECT_EQ(S().PlayerY, 45);
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, -12000);  // eased, but still pushed
  form->KeyPollingTick();
  EXPECT_EQ(S().PlayerY, 45);
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  form->KeyPollingTick();
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  form->KeyPollingTick();
  EXPECT_EQ(S().PlayerY, 46);
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  form->KeyPollingTick();
  EXPECT_EQ(S().PlayerY, 46);
}

// Held, a direction walks on like a held key, on the running polling timer.
TEST_F(GamepadTest, AHeldDirectionRepeats) {
  pad = std::make_unique<VirtualPad>();
  NewActiveWindow();
  EXPECT_TRUE(Polling());
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return S().PlayerX <= 13; }, 5000));
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
}

TEST_F(GamepadTest, SouthButtonResetsAndStartPauses) {
  pad = std::make_unique<VirtualPad>();
  NewActiveWindow();
  S().LiveMap(5, 10) = cellClosedDoor;
  Tap(SDL_CONTROLLER_BUTTON_A);  // the button is hidden still
  EXPECT_EQ(S().LiveMap(5, 10), cellClosedDoor);

  PlaceAt(16, 36);
  Step(Qt::Key_Up);  // the trap: the reset button shows
  ASSERT_TRUE(Child<ImageView>("Image321")->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));  // back from the messages
  S().LiveMap(5, 10) = cellClosedDoor;
  log.Take();
  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(S().LiveMap(5, 10), cellOpenDoor);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"play Zing.wav"});

  Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(Paused());
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(S().PlayerY, 34);
  Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(Paused());
  Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(S().PlayerX, 15);
}

// Plugged in while the game runs, a pad is found at the once-a-second look;
// pulled out, it leaves the game running, and polling goes back to sleep.
TEST_F(GamepadTest, PluggedInAndPulledOutWhileRunning) {
  form->KeyPollingTick();
  ASSERT_FALSE(Polling());
  form->RepaintTick();
  EXPECT_FALSE(Polling());  // no pad: nothing to poll

  pad = std::make_unique<VirtualPad>();
  form->RepaintTick();
  EXPECT_TRUE(form->Gamepads().AnyAttached());
  EXPECT_TRUE(Polling());
  Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(S().PlayerY, 45);
  EXPECT_TRUE(Polling());

  pad->Unplug();
  form->KeyPollingTick();
  EXPECT_FALSE(form->Gamepads().AnyAttached());
  EXPECT_FALSE(Polling());
  EXPECT_TRUE(form->isVisible());
  Step(Qt::Key_Up);
  EXPECT_EQ(S().PlayerY, 44);
}

// While another window is active the pad is not read at all; what is still
// held when the game's window comes back counts only once let go.
TEST_F(GamepadTest, NotReadWhileTheWindowIsInactive) {
  pad = std::make_unique<VirtualPad>();
  NewActiveWindow();
  QWidget other;
  other.show();
  Activate(other);
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  form->KeyPollingTick();
  form->RepaintTick();
  EXPECT_EQ(S().PlayerY, 46);
  EXPECT_FALSE(Polling());

  Activate(*form);
  form->KeyPollingTick();
  EXPECT_EQ(S().PlayerY, 46);
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
  form->KeyPollingTick();
  Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(S().PlayerY, 45);
}

}  // namespace
}  // namespace quarvent::testing
