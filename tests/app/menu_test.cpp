// The window's menu of every command, the number typed in, restart, undo and the building of
// the day, each through the window as a player reaches them.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "app/starting_level.h"
#include "tests/support/fixed_buildings.h"
#include "tests/support/window_fixture.h"

namespace quarvent::testing {
namespace {

// The built-in level with one wall more, so that it shows.
Building MarkedBuilding() {
  Building building = BuiltInBuilding();
  building.level(1, 1) = cellWall;
  building.recordName = "random:7";
  return building;
}

class MenuTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form->GameSession().UseBuildings(&buildings);
  }
  QMenu& Menu() { return form->CommandMenu().Menu(); }
  // The entry whose label begins with `label`, and the keys it names.
  QAction* Entry(const QString& label) {
    for (QAction* entry : Menu().actions()) {
      if (entry->text().startsWith(label + QLatin1Char('\t'))) return entry;
    }
    ADD_FAILURE() << "no menu entry " << label.toStdString();
    return nullptr;
  }
  QInputDialog* OpenInput() {
    QInputDialog* input = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
      input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      return input != nullptr;
    }));
    return input;
  }

  FixedBuildings buildings{MarkedBuilding()};
};

// F10 opens the menu and holds the game; each entry names its keys; a chosen
// entry runs its command once the game goes on again.
TEST_F(MenuTest, F10OpensEveryCommandWithItsKeysAndHoldsTheGame) {
  Step(Qt::Key_Up);
  EnterEscapePhase();
  Press(Qt::Key_F10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Menu().isVisible(); }));
  EXPECT_TRUE(form->GameSession().Paused());
  PassMs(3000);
  EXPECT_EQ(S().Countdown, kCountdownSeconds);
  const struct {
    const char* label;
    const char* keys;
  } entries[] = {
      {"Neues Gebäude", "N, Strg+N"},
      {"Gebäude neu beginnen", "Strg+R"},
      {"Gebäude nach Nummer …", "G"},
      {"Gebäude des Tages", "D"},
      {"Zug zurücknehmen", "U, Strg+Z"},
      {"Zug wiederholen", "Strg+Y"},
      {"Tipp", "H"},
      {"Reset-Knopf drücken", "R"},
      {"Pause", "P"},
      {"Ton aus und an", "M"},
      {"Statistik", "S"},
      {"Größer", "Strg+Plus"},
      {"Kleiner", "Strg+Minus"},
      {"Eigene Größe", "Strg+0"},
      {"Formen und Farben für Farbenblinde an und aus", "C"},
      {"Steuerung", "F1"},
      {"Beenden", "Strg+Q, Strg+W"},
  };
  for (const auto& e : entries) {
    QAction* entry = Entry(QString::fromUtf8(e.label));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text().section(QLatin1Char('\t'), 1).toStdString(), e.keys) << e.label;
  }
  // Restart from the menu: the building from its start, the countdown full.
  Entry(QStringLiteral("Gebäude neu beginnen"))->trigger();
  Menu().hide();
  EXPECT_FALSE(form->GameSession().Paused());
  EXPECT_FALSE(S().EscapePhase);
  EXPECT_EQ(S().Countdown, kCountdownSeconds);
  EXPECT_EQ(S().PlayerY, kStartY);
  EXPECT_FALSE(Child("Panel2")->isVisible());
}

// A right click on the side panel opens the menu; on the board it stays the map tools.
TEST_F(MenuTest, ARightClickOnThePanelOpensTheMenu) {
  QWidget* panel = Child("Panel1");
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(panel, &click);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Menu().isVisible(); }));
  Menu().hide();
  EXPECT_FALSE(form->GameSession().Paused());
}

// A difficulty from the menu plays a building of it and is told to be remembered.
TEST_F(MenuTest, ADifficultyFromTheMenuPlaysItsBuildingAndIsRemembered) {
  std::vector<Difficulty> chosen;
  QObject::connect(form.get(), &TForm1::difficultyChosen,
                   [&](Difficulty difficulty) { chosen.push_back(difficulty); });
  Press(Qt::Key_F10);
  auto* hard = Menu().findChild<QAction*>(QStringLiteral("Difficulty_hard"));
  ASSERT_NE(hard, nullptr);
  hard->trigger();
  Menu().hide();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(buildings.asked, std::vector<std::string>{"fresh hard"});
  EXPECT_EQ(chosen, std::vector<Difficulty>{Difficulty::Hard});
  EXPECT_EQ(S().Countdown, 45);
  EXPECT_EQ(S().TemplateMap(1, 1), cellWall);
  Press(Qt::Key_F10);
  EXPECT_TRUE(hard->isChecked());
  Menu().hide();
}

// G opens a line to type the number into; the game's keys leave it alone.
TEST_F(MenuTest, GTakesATypedNumber) {
  Press(Qt::Key_G);
  QInputDialog* input = OpenInput();
  ASSERT_NE(input, nullptr);
  auto* line = input->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  QTest::keyClicks(line, QStringLiteral("12"));
  QTest::keyClick(line, Qt::Key_Left);
  QTest::keyClick(line, Qt::Key_M);  // not the sound key here
  QTest::keyClicks(line, QStringLiteral("3"));
  EXPECT_EQ(input->textValue(), QStringLiteral("1m32"));
  EXPECT_FALSE(sounds.Muted());
  form->KeyPollingTick();
  EXPECT_EQ(S().PlayerY, kStartY);  // the arrow moved the cursor, not the player
  input->setTextValue(QStringLiteral("7"));
  input->accept();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(buildings.asked, std::vector<std::string>{"number 7 normal"});
  EXPECT_EQ(S().TemplateMap(1, 1), cellWall);
  EXPECT_EQ(log.lines.end()[-1], "message Steuern sie ihren grünen Spieler mit den Pfeiltasten");
}

// U takes a step back, Ctrl+Y makes it again; D twice on one date is one building.
TEST_F(MenuTest, UndoRedoAndTheBuildingOfTheDayTwice) {
  Step(Qt::Key_Up);
  ASSERT_EQ(S().PlayerY, kStartY - 1);
  Press(Qt::Key_U);
  EXPECT_EQ(S().PlayerY, kStartY);
  Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(S().PlayerY, kStartY - 1);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(S().PlayerY, kStartY);
  EXPECT_EQ(S().UndosUsed, 2);

  GeneratedBuildings generated;
  form->GameSession().UseBuildings(&generated);
  answerer.answerYes = true;
  Press(Qt::Key_D);
  ASSERT_TRUE(Settle());
  const TMap first = S().TemplateMap;
  const std::string title = form->windowTitle().toStdString();
  EXPECT_NE(title.find("- Tag "), std::string::npos) << title;
  Step(Qt::Key_Up);
  Press(Qt::Key_D);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(S().TemplateMap, first);
  EXPECT_EQ(form->windowTitle().toStdString(), title);
  EXPECT_NE(first, BuiltInBuilding().level);
}

}  // namespace
}  // namespace quarvent::testing
