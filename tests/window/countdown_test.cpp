// The escape countdown: digit pictures from files, the tick sound, game over and the end.
#include <QFile>
#include <QFrame>
#include <QTest>
#include <filesystem>
#include <optional>

#include "tests/support/escape_phase.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"
#include "window/image_view.h"
#include "window/picture_box.h"

namespace quarvent::testing {
namespace {

// Digit file d is a small picture of one colour that tells it apart.
QColor DigitColor(int digit) { return QColor(20 * digit + 10, 255 - 20 * digit, 100); }

class CountdownTest : public WindowTest {
 protected:
  void SetUp() override {
    for (int d = 0; d <= 9; ++d) {
      QImage picture(14, 28, QImage::Format_RGB32);
      picture.fill(DigitColor(d));
      ASSERT_TRUE(
          picture.save(QString::fromStdString(digits.File(std::to_string(d) + ".bmp")), "BMP"));
    }
    cwd.emplace(digits.Path());
    WindowTest::SetUp();
    embeddedTens = form->Image1->Picture();
    embeddedUnits = form->Image2->Picture();
    log.Take();
  }
  void TearDown() override {
    WindowTest::TearDown();
    cwd.reset();
  }
  // The digit shown by a picture loaded from one of the test's files, or -1.
  static int ShownDigit(const PictureBox* picture) {
    for (int d = 0; d <= 9; ++d) {
      if (picture->Picture().pixelColor(3, 3) == DigitColor(d)) return d;
    }
    return -1;
  }
  // One second of the countdown as the rules count it, shown by the window.
  void Tick() { form->GameRules().CountdownTick(); }
  std::string Shown() {
    return std::to_string(ShownDigit(form->Image1)) + std::to_string(ShownDigit(form->Image2));
  }

  const TempDir digits;
  std::optional<ScopedWorkingDirectory> cwd;
  QImage embeddedTens, embeddedUnits;
};

TEST_F(CountdownTest, StartsFromTheEmbeddedSixtyAndCountsDownEverySecondWithAClick) {
  EXPECT_EQ(embeddedTens.size(), QSize(14, 28));
  EXPECT_EQ(Shown(), "-1-1");
  std::vector<std::string> shown;
  for (int tick = 0; tick < 59; ++tick) {
    Tick();
    shown.push_back(Shown());
    ASSERT_EQ(log.Take(), std::vector<std::string>{"play klick.wav async"});
  }
  EXPECT_EQ(shown.front(), "59");
  EXPECT_EQ(shown[49], "10");
  EXPECT_EQ(shown[50], "09");
  EXPECT_EQ(shown.back(), "01");
  EXPECT_EQ(S().Countdown, 1);
  EXPECT_TRUE(S().InputEnabled);
}

TEST_F(CountdownTest, MissingTensFileLeavesBothDigitsAsTheyWere) {
  ASSERT_TRUE(QFile::remove("5.bmp"));
  Tick();  // 59: "5.bmp" is missing
  EXPECT_EQ(form->Image1->Picture(), embeddedTens);
  EXPECT_EQ(form->Image2->Picture(), embeddedUnits);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"play klick.wav async"});
  S().Countdown = 50;
  Tick();  // 49
  EXPECT_EQ(Shown(), "49");
}

TEST_F(CountdownTest, MissingUnitsFileLeavesOnlyTheUnitsAsTheyWere) {
  ASSERT_TRUE(QFile::remove("9.bmp"));
  Tick();
  EXPECT_EQ(ShownDigit(form->Image1), 5);
  EXPECT_EQ(form->Image2->Picture(), embeddedUnits);
}

// A damaged digit file counts as one that cannot be loaded (the loader's own
// test runs every kind of damage): the pictures stay, and a damaged tens file
// keeps the units picture from loading too.
TEST_F(CountdownTest, DamagedDigitFilesLeaveThePicturesAsTheyWere) {
  const auto cutShort = [](const char* name) {
    std::filesystem::resize_file(name, 40);  // the header ends inside the bitmap's info
  };
  cutShort("9.bmp");
  Tick();  // 59
  EXPECT_EQ(ShownDigit(form->Image1), 5);
  EXPECT_EQ(form->Image2->Picture(), embeddedUnits);

  cutShort("5.bmp");
  form->Image1->SetPicture(embeddedTens);
  S().Countdown = 59;
  Tick();  // 58
  EXPECT_EQ(form->Image1->Picture(), embeddedTens);
  EXPECT_EQ(form->Image2->Picture(), embeddedUnits);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"play klick.wav async", "play klick.wav async"}));
}

TEST_F(CountdownTest, AtZeroGameOverFollowsTheFullSoundAndTheWindowCloses) {
  form->Timer3->start();
  S().Countdown = 1;
  bool timerStoppedDuringMessage = false;
  bool inputOffDuringMessage = false;
  answerer.whileOpen = [&](QMessageBox&) {
    timerStoppedDuringMessage = !form->Timer3->isActive();
    inputOffDuringMessage = !S().InputEnabled;
  };
  // Run as the program runs: the event loop ends when the window closes.
  QTimer::singleShot(0, form.get(), [this] { Tick(); });
  QTimer::singleShot(10000, qApp, [] { QApplication::exit(1); });  // never reached when it works
  EXPECT_EQ(QApplication::exec(), 0);
  const std::vector<std::string> expected = {"play klick.wav async", "stop async",
                                             "play gameover.wav sync", "message  Game Over "};
  EXPECT_EQ(log.lines, expected);
  EXPECT_EQ(Shown(), "00");
  EXPECT_TRUE(timerStoppedDuringMessage);
  EXPECT_TRUE(inputOffDuringMessage);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(CountdownTest, NoMoveAfterTheTimeHasRunOut) {
  S().EscapePhase = true;
  S().Countdown = 1;
  PlaceAt(16, 47);
  Tick();
  QTest::keyClick(form.get(), Qt::Key_Down);
  form->Timer2Timer();
  EXPECT_TRUE(form->Image323->isHidden());
  EXPECT_EQ(S().PlayerY, 47);
}

TEST_F(CountdownTest, WinStopsTheCountdownAndKeepsTheDigits) {
  BringToEscapePhase(form->GameRules());
  EXPECT_TRUE(form->Timer3->isActive());
  EXPECT_FALSE(form->Panel2->isHidden());
  PassMs(999);
  ASSERT_EQ(Shown(), "-1-1");  // the embedded 60 still
  PassMs(1);
  PassMs(1000);
  ASSERT_EQ(Shown(), "58");
  log.Take();

  PlaceAt(16, 47);
  QTest::keyClick(form.get(), Qt::Key_Down);
  form->Timer2Timer();
  EXPECT_FALSE(form->Timer3->isActive());
  EXPECT_FALSE(form->Image323->isHidden());
  EXPECT_FALSE(S().InputEnabled);
  EXPECT_EQ(log.lines, std::vector<std::string>{"play fanfare.wav async"});
  EXPECT_EQ(Shown(), "58");
}

}  // namespace
}  // namespace quarvent::testing

namespace quarvent::testing {
namespace {

// On the window's own clock the countdown ticks by itself, once a second.
TEST(RealClockCountdown, TicksEverySecondOnItsOwn) {
  EventLog log;
  RecordingSoundOutput sounds{log};
  MessageAnswerer answerer{log};
  TForm1 form(sounds);
  form.show();
  BringToEscapePhase(form.GameRules());
  QTRY_COMPARE_WITH_TIMEOUT(form.State().Countdown, 58, 10000);
  EXPECT_TRUE(form.Timer3->isActive());
}

}  // namespace
}  // namespace quarvent::testing
