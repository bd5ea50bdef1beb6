// What the window tells a screen reader through Qt's accessibility: each control's role and
// name, the reset button's press, and the countdown's value.
#include <QAccessible>
#include <QTest>

#include "tests/support/window_fixture.h"
#include "window/image_view.h"

namespace quarvent::testing {
namespace {

// The window as Qt's accessibility reads it. Whether its events reach a screen reader, and
// only when the seconds change, is for quarvent.reads_through_a_screen_reader: the offscreen
// platform has no accessibility bridge to send them to.
class AccessibilityTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  QAccessibleInterface* Read(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }
  QAccessibleInterface* Read(const char* name) { return Read(Child(name)); }
};

TEST_F(AccessibilityTest, EveryControlHasItsRoleAndNameInThePlayersLanguage) {
  struct Control {
    const char* objectName;
    QAccessible::Role role;
    const char* name;
  };
  const Control controls[] = {
      {"PaintBox1", QAccessible::Canvas, "Spielfeld"},
      {"Panel1", QAccessible::Border, "Seitenleiste"},
      {"Image321", QAccessible::Button, "Reset"},
      {"Image322", QAccessible::Graphic, "Schlüssel"},
      {"Image323", QAccessible::Graphic, "Gewonnen"},
      {"Panel2", QAccessible::StaticText, "Countdown"},
      {"Image1", QAccessible::Graphic, "Zehnerstelle"},
      {"Image2", QAccessible::Graphic, "Einerstelle"},
      {"GroupBox1", QAccessible::Grouping, "Infos"},
      {"PauseCover", QAccessible::StaticText, "Pause"},
  };
  for (const Control& control : controls) {
    SCOPED_TRACE(control.objectName);
    QAccessibleInterface* read = Read(control.objectName);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), control.role);
    EXPECT_EQ(read->text(QAccessible::Name), QString::fromUtf8(control.name));
  }
  QAccessibleInterface* window = Read(form.get());
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), form->windowTitle());
  EXPECT_EQ(Read("Image321")->text(QAccessible::Description),
            QStringLiteral("Öffnet alle geschlossenen Türen wieder. Taste: R"));
}

// Pressing the reset button through accessibility does what a click does: the door opens.
TEST_F(AccessibilityTest, TheResetButtonsPressActionPressesIt) {
  PlaceAt(16, 36);
  Step(Qt::Key_Up);  // the trap: the reset button shows
  PlaceAt(5, 11);
  Step(Qt::Key_Up);  // through the door of (4..6, 10), which closes
  ASSERT_EQ(S().LiveMap(5, 10), cellClosedDoor);
  QTest::qWait(400);  // long after the window became active
  QAccessibleActionInterface* actions = Read("Image321")->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(S().LiveMap(5, 10), cellOpenDoor);
  EXPECT_EQ(S().ResetsUsed, 1);
}

// The value is the seconds left, in words as the description too, from the building's start
// to every second the countdown shows.
TEST_F(AccessibilityTest, TheCountdownsValueIsTheSecondsLeft) {
  QAccessibleInterface* countdown = Read("Panel2");
  QAccessibleValueInterface* value = countdown->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 60);
  EXPECT_EQ(value->maximumValue().toInt(), 60);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EnterEscapePhase();
  for (int second = 59; second >= 57; --second) {
    SCOPED_TRACE(second);
    PassMs(990);
    EXPECT_EQ(value->currentValue().toInt(), second + 1);
    PassMs(10);
    EXPECT_EQ(value->currentValue().toInt(), second);
    EXPECT_EQ(countdown->text(QAccessible::Description),
              QStringLiteral("Sekunden übrig: %1").arg(second));
  }
  // Begun again, the building's countdown is full.
  Press(Qt::Key_R, Qt::ControlModifier);
  answerer.AnswerOpen();
  EXPECT_EQ(value->currentValue().toInt(), 60);
}

}  // namespace
}  // namespace quarvent::testing
