// The gamepad in the game window, through SDL's virtual pad: moves, reset, pause, plugging, focus.
#include <QTest>

#include "tests/support/virtual_pad.h"
#include "tests/support/window_fixture.h"
#include "window/image_view.h"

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
  // The window created anew, so that it finds the pads plugged in by then.
  void NewWindow() {
    form = std::make_unique<TForm1>(sounds);
    form->show();
    Activate(*form);
  }
  void Tap(SDL_GameControllerButton button) {
    pad->Button(button, true);
    form->Timer2Timer();
    pad->Button(button, false);
    form->Timer2Timer();
  }

  std::unique_ptr<VirtualPad> pad;
};

TEST_F(GamepadTest, DpadAndStickMoveOnePressPerPush) {
  pad = std::make_unique<VirtualPad>();
  NewWindow();
  ASSERT_TRUE(form->Gamepads().AnyAttached());
  Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(S().PlayerX, 15);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(S().PlayerX, 16);

  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  form->Timer2Timer();
  EXPECT_EQ(S().PlayerY, 45);
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, -12000);  // eased, but still pushed
  form->Timer2Timer();
  EXPECT_EQ(S().PlayerY, 45);
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  form->Timer2Timer();
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  form->Timer2Timer();
  EXPECT_EQ(S().PlayerY, 46);
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  form->Timer2Timer();
  EXPECT_EQ(S().PlayerY, 46);
}

// Held, a direction walks on like a held key, on the running polling timer.
TEST_F(GamepadTest, AHeldDirectionRepeats) {
  pad = std::make_unique<VirtualPad>();
  NewWindow();
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  form->Timer2->Wake();
  EXPECT_TRUE(QTest::qWaitFor([&] { return S().PlayerX <= 13; }, 5000));
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
}

TEST_F(GamepadTest, SouthButtonResetsAndStartPauses) {
  pad = std::make_unique<VirtualPad>();
  NewWindow();
  S().LiveMap(5, 10) = cellClosedDoor;
  Tap(SDL_CONTROLLER_BUTTON_A);  // the button is hidden still
  EXPECT_EQ(S().LiveMap(5, 10), cellClosedDoor);

  PlaceAt(16, 36);
  QTest::keyClick(form.get(), Qt::Key_Up);
  form->Timer2Timer();  // the trap: the reset button shows
  ASSERT_FALSE(form->Image321->isHidden());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));  // back from the messages
  S().LiveMap(5, 10) = cellClosedDoor;
  log.Take();
  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(S().LiveMap(5, 10), cellOpenDoor);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"play Zing.wav async"});

  Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(form->GameRules().Paused());
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(S().PlayerY, 34);
  Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(form->GameRules().Paused());
  Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(S().PlayerX, 15);
}

// Plugged in while the game runs, a pad is found at the once-a-second look;
// pulled out, it leaves the game running, and polling goes back to sleep.
TEST_F(GamepadTest, PluggedInAndPulledOutWhileRunning) {
  form->Timer2Timer();
  ASSERT_FALSE(form->Timer2->isTicking());
  form->Timer1Timer();
  EXPECT_FALSE(form->Timer2->isTicking());  // no pad: nothing to poll

  pad = std::make_unique<VirtualPad>();
  form->Timer1Timer();
  EXPECT_TRUE(form->Gamepads().AnyAttached());
  EXPECT_TRUE(form->Timer2->isTicking());
  Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(S().PlayerY, 45);
  EXPECT_TRUE(form->Timer2->isTicking());

  pad->Unplug();
  form->Timer2Timer();
  EXPECT_FALSE(form->Gamepads().AnyAttached());
  EXPECT_FALSE(form->Timer2->isTicking());
  EXPECT_TRUE(form->isVisible());
  QTest::keyClick(form.get(), Qt::Key_Up);
  form->Timer2Timer();
  EXPECT_EQ(S().PlayerY, 44);
}

// While another window is active the pad is not read at all; what is still
// held when the game's window comes back counts only once let go.
TEST_F(GamepadTest, NotReadWhileTheWindowIsInactive) {
  pad = std::make_unique<VirtualPad>();
  NewWindow();
  QWidget other;
  other.show();
  Activate(other);
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  form->Timer2Timer();
  form->Timer1Timer();
  EXPECT_EQ(S().PlayerY, 46);
  EXPECT_FALSE(form->Timer2->isTicking());

  Activate(*form);
  form->Timer2Timer();
  EXPECT_EQ(S().PlayerY, 46);
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
  form->Timer2Timer();
  Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(S().PlayerY, 45);
}

}  // namespace
}  // namespace quarvent::testing
