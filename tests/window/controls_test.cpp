// The game's keys beside the arrows: R, P, M and F1, and the window's manners towards the desktop.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "game/texts.h"
#include "l10n/translation.h"
#include "session/controls_text.h"
#include "tests/support/window_fixture.h"
#include "window/board_colors.h"
#include "window/board_view.h"
#include "window/image_view.h"

namespace quarvent::testing {
namespace {

class ControlsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void SpringTrap() {
    PlaceAt(16, 36);
    Step(Qt::Key_Up);
    ASSERT_TRUE(Child<ImageView>("Image321")->isVisible());
  }
  void StartEscapePhase() {
    EnterEscapePhase();
    ASSERT_TRUE(Child<QTimer>("Timer3")->isActive());
    log.Take();
  }
  bool SoundPlayed(const std::string& line) {
    const std::vector<std::string> lines = log.Take();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  QImage BoardOnScreen() { return form->grab(Child("PaintBox1")->geometry()).toImage(); }
  QLabel* PauseCover() { return Child<QLabel>("PauseCover"); }
};

TEST_F(ControlsTest, ResetKeyDoesNothingWhileTheButtonIsHidden) {
  S().LiveMap(5, 10) = cellClosedDoor;
  log.Take();
  Press(Qt::Key_R);
  EXPECT_EQ(S().LiveMap(5, 10), cellClosedDoor);
  EXPECT_EQ(CellShown(5, 10), kBoardColors.closedDoor);
  EXPECT_TRUE(log.Take().empty());
}

// R after the trap does exactly what a click on the button does, and the
// board shows the opened door at once.
TEST_F(ControlsTest, ResetKeyPressesTheShownButtonAsAClickDoes) {
  struct Way {
    const char* what;
    std::function<void()> press;
  };
  const Way ways[] = {
      {"R", [this] { Press(Qt::Key_R); }},
      {"click", [this] { QTest::mouseClick(Child<ImageView>("Image321"), Qt::LeftButton); }},
  };
  std::vector<std::vector<std::string>> logs;
  std::vector<TMap> boards;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    SetUp();
    SpringTrap();
    PlaceAt(5, 11);
    Step(Qt::Key_Up);  // through the door of (4..6, 10), which closes
    ASSERT_EQ(S().LiveMap(5, 10), cellClosedDoor);
    ASSERT_EQ(CellShown(5, 10), kBoardColors.closedDoor);
    log.Take();
    QTest::qWait(400);  // long after the window became active
    way.press();
    EXPECT_EQ(S().LiveMap(5, 10), cellOpenDoor);
    EXPECT_EQ(CellShown(5, 10), kBoardColors.floor);
    logs.push_back(log.Take());
    boards.push_back(S().LiveMap);
  }
  EXPECT_EQ(logs[0], std::vector<std::string>{"play Zing.wav"});
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_EQ(boards[0], boards[1]);
}

// While paused the board is covered, the countdown's timer stands still and
// arrows move nothing; it goes on with the rest of the second it stood in.
TEST_F(ControlsTest, PauseFreezesTheCountdownCoversTheBoardDropsArrowsAndResumes) {
  StartEscapePhase();
  auto* countdownTimer = Child<QTimer>("Timer3");
  PassMs(300);  // into the countdown's second
  const int countdown = S().Countdown;
  const int player = S().PlayerY;
  ASSERT_EQ(BoardOnScreen().pixelColor(10 * S().PlayerX + 5, 10 * player + 5), QColor(0, 255, 0));

  Press(Qt::Key_P);
  EXPECT_TRUE(PauseCover()->isVisible());
  // It says how to go on.
  EXPECT_TRUE(PauseCover()->text().startsWith("Pause<br>"));
  EXPECT_TRUE(PauseCover()->text().contains("Weiter mit P"));
  EXPECT_EQ(PauseCover()->geometry(), Child("PaintBox1")->geometry());
  // Nothing of the board shows: no green player, no cell colours.
  const QImage covered = BoardOnScreen();
  EXPECT_NE(covered.pixelColor(10 * S().PlayerX + 5, 10 * player + 5), QColor(0, 255, 0));
  EXPECT_EQ(covered.pixelColor(2, 2), PauseCover()->palette().color(QPalette::Window));

  PassMs(5000);  // seconds of the countdown, had it run
  EXPECT_EQ(S().Countdown, countdown);
  EXPECT_FALSE(countdownTimer->isActive());
  EXPECT_FALSE(SoundPlayed("play klick.wav"));
  Step(Qt::Key_Up);
  EXPECT_EQ(S().PlayerY, player);

  Press(Qt::Key_P);
  EXPECT_FALSE(PauseCover()->isVisible());
  ASSERT_TRUE(countdownTimer->isActive());
  EXPECT_EQ(countdownTimer->interval(), 700);
  // The arrow pressed during the pause was dropped, not kept for now.
  form->KeyPollingTick();
  EXPECT_EQ(S().PlayerY, player);
  EXPECT_EQ(S().Countdown, countdown);
  Step(Qt::Key_Up);
  EXPECT_EQ(S().PlayerY, player - 1);
  PassMs(699);
  EXPECT_FALSE(SoundPlayed("play klick.wav"));
  PassMs(1);
  EXPECT_EQ(S().Countdown, countdown - 1);
  EXPECT_TRUE(SoundPlayed("play klick.wav"));
  EXPECT_EQ(countdownTimer->interval(), 1000);
}

// H in the pause says why it gives no hint, over the pause cover, scaled with
// the window, and the title counts no hint.
TEST_F(ControlsTest, HintInThePauseSaysWhyOverTheCover) {
  static const FixedMarkHints hints({{16, 45}});
  form->GameSession().UseHints(&hints);
  for (const double f : {1.0, 2.0}) {
    SCOPED_TRACE(f);
    form->SetScale(f);
    Press(Qt::Key_P);
    ASSERT_TRUE(PauseCover()->isVisible());
    Press(Qt::Key_H);
    const auto* note = Child<QLabel>("HintNote");
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "Kein Tipp während der Pause: weiter mit P.");
    EXPECT_EQ(form->childAt(note->geometry().center()), note) << "under the cover";
    EXPECT_EQ(note->font().pixelSize(), int(11 * f));
    EXPECT_FALSE(form->windowTitle().contains("Tipps"));
    Press(Qt::Key_P);
  }
}

// A note (here mute) stands in the whole title where the title bar has room for it, and after
// the game's name alone where a window manager would cut the title in its middle; with nothing
// to note the title is the game's own again.
TEST_F(ControlsTest, TheTitleShowsItsNotesWholeAtEveryScale) {
  const QString described = QStringLiteral("Quarvent - Das logische und mathematische Problem ");
  EXPECT_EQ(form->windowTitle(), described);
  Press(Qt::Key_M);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Quarvent - stumm"));
  form->SetScale(2.0);
  EXPECT_EQ(form->windowTitle(), described + QStringLiteral("– stumm"));
  form->SetScale(1.0);
  Press(Qt::Key_M);
  EXPECT_EQ(form->windowTitle(), described);
}

TEST_F(ControlsTest, ThePauseKeyDoesNothingOnceThePlayerCannotMove) {
  S().InputEnabled = false;
  Press(Qt::Key_P);
  EXPECT_FALSE(PauseCover()->isVisible());
  EXPECT_FALSE(form->GameSession().Paused());
}

TEST_F(ControlsTest, MinimisingPausesAsThePauseKeyDoesAndRestoringGoesOn) {
  StartEscapePhase();
  auto* countdownTimer = Child<QTimer>("Timer3");
  form->showMinimized();
  EXPECT_TRUE(form->GameSession().Paused());
  EXPECT_FALSE(countdownTimer->isActive());
  form->showNormal();
  EXPECT_FALSE(form->GameSession().Paused());
  EXPECT_FALSE(PauseCover()->isVisible());
  EXPECT_TRUE(countdownTimer->isActive());

  // A game the player paused stays paused when restored.
  Press(Qt::Key_P);
  form->showMinimized();
  form->showNormal();
  EXPECT_TRUE(form->GameSession().Paused());
  EXPECT_TRUE(PauseCover()->isVisible());
  EXPECT_FALSE(countdownTimer->isActive());
}

TEST_F(ControlsTest, MuteKeySwitchesTheSoundOffAndOn) {
  EXPECT_FALSE(sounds.Muted());
  Press(Qt::Key_M);
  EXPECT_TRUE(sounds.Muted());
  Press(Qt::Key_M);
  EXPECT_FALSE(sounds.Muted());
}

// F1 shows every control; the game stands still while it is open.
TEST_F(ControlsTest, F1ShowsTheControlsWhileTheGameStandsStill) {
  StartEscapePhase();
  bool pausedWhileOpen = false;
  bool countdownHeld = false;
  answerer.whileOpen = [&](QMessageBox&) {
    pausedWhileOpen = PauseCover()->isVisible();
    countdownHeld = !Child<QTimer>("Timer3")->isActive();
  };
  Press(Qt::Key_F1);
  ASSERT_TRUE(Settle());
  const std::vector<std::string> lines = log.Take();
  ASSERT_EQ(lines.size(), 1u);
  const QString text = QString::fromStdString(lines[0]);
  for (const char* part : {"Pfeiltasten", "R:", "P:", "M:", "F1:", "Strg+Q", "Gamepad", "Start"}) {
    EXPECT_TRUE(text.contains(part)) << part;
  }
  QStringList controls;
  for (const Message& line : controls_text::ControlsMessage(kCountdownSeconds)) {
    controls << QString::fromStdString(l10n::Rendered(line, controls_text::kContext));
  }
  EXPECT_EQ(text, "message " + controls.join('\n'));
  EXPECT_TRUE(pausedWhileOpen);
  EXPECT_TRUE(countdownHeld);
  EXPECT_FALSE(PauseCover()->isVisible());
  EXPECT_TRUE(Child<QTimer>("Timer3")->isActive());
}

// The game's keys count only on their own: with Ctrl or Alt they are not the game's.
TEST_F(ControlsTest, GameKeysWithCtrlOrAltDoNothing) {
  for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier}) {
    Press(Qt::Key_P, modifier);
    Press(Qt::Key_M, modifier);
  }
  EXPECT_FALSE(PauseCover()->isVisible());
  EXPECT_FALSE(sounds.Muted());
}

// Another program's window had the focus: the click that brings the game to
// the front, seen before or right after the window became active, edits nothing.
TEST_F(ControlsTest, TheClickThatActivatesTheWindowOnlyActivatesIt) {
  const QPoint cell(35, 405);
  auto* board = Child<BoardView>("PaintBox1");
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  ASSERT_FALSE(form->isActiveWindow());

  QTest::mouseClick(board, Qt::LeftButton, {}, cell);
  EXPECT_EQ(CellShown(3, 40), kBoardColors.floor);
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::mouseClick(board, Qt::LeftButton, {}, cell);  // the same click, seen late
  EXPECT_EQ(CellShown(3, 40), kBoardColors.floor);

  // Clicks on the active window edit the map as they always have.
  QTest::qWait(400);
  QTest::mouseClick(board, Qt::LeftButton, {}, cell);
  EXPECT_EQ(CellShown(3, 40), kBoardColors.wall);

  // So does one right after the window became active again by a message of its own.
  SpringTrap();
  QTest::mouseClick(board, Qt::LeftButton, {}, cell);
  EXPECT_EQ(CellShown(3, 40), kBoardColors.floor);
}

// Ctrl+Q or Ctrl+W during the five messages of the trap ends the game at once:
// the messages still to come never open.
TEST_F(ControlsTest, CloseKeysEndTheGameWhileAMessageIsOpen) {
  for (const Qt::Key key : {Qt::Key_Q, Qt::Key_W}) {
    SCOPED_TRACE(key == Qt::Key_Q ? "Ctrl+Q" : "Ctrl+W");
    SetUp();
    QSignalSpy closed(form.get(), &TForm1::closed);
    answerer.whileOpen = [&](QMessageBox& box) { QTest::keyClick(&box, key, Qt::ControlModifier); };
    PlaceAt(16, 36);
    log.Take();
    Step(Qt::Key_Up);
    answerer.whileOpen = nullptr;
    QTest::qWait(50);  // time for a message that should not come
    std::vector<std::string> messages;
    for (const std::string& line : log.Take())
      if (line.starts_with("message ")) messages.push_back(line);
    EXPECT_EQ(messages, std::vector<std::string>{"message Sie sind gefangen !!!"});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(closed.count(), 1);
  }
}

// Closed during the opening message, the window never shows, and says it has closed.
TEST_F(ControlsTest, CloseKeyDuringTheOpeningMessageEndsTheGameBeforeItShows) {
  form.reset();
  log.Take();
  answerer.whileOpen = [](QMessageBox& box) {
    QTest::keyClick(&box, Qt::Key_Q, Qt::ControlModifier);
  };
  form = std::make_unique<TForm1>(sounds);
  QSignalSpy closed(form.get(), &TForm1::closed);
  form->ShowWhenReady();
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }, 5000));
  answerer.whileOpen = nullptr;
  QTest::qWait(50);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(log.Take(), std::vector<std::string>{
                            "message Steuern sie ihren grünen Spieler mit den Pfeiltasten"});
}

}  // namespace
}  // namespace quarvent::testing
