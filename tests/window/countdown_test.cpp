// The escape countdown: digit pictures from files, the tick sound, game over and the end.
#include <QFile>
#include <QFrame>
#include <QTest>
#include <filesystem>
#include <optional>

#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"
#include "window/image_view.h"
#include "window/picture_box.h"

namespace quarvent::testing {
namespace {

// Digit file d is a small picture of one colour that tells it apart.
QColor DigitColor(int digit) { return QColor(20 * digit + 10, 255 - 20 * digit, 100); }

// Every test begins in the escape phase, the countdown running from 60.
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
    embeddedTens = Tens()->Picture();
    embeddedUnits = Units()->Picture();
    EnterEscapePhase();
    log.Take();
  }
  void TearDown() override {
    WindowTest::TearDown();
    cwd.reset();
  }
  PictureBox* Tens() { return Child<PictureBox>("Image1"); }
  PictureBox* Units() { return Child<PictureBox>("Image2"); }
  // The digit shown by a picture loaded from one of the test's files, or -1.
  static int ShownDigit(const PictureBox* picture) {
    for (int d = 0; d <= 9; ++d) {
      if (picture->Picture().pixelColor(3, 3) == DigitColor(d)) return d;
    }
    return -1;
  }
  // One second of the countdown on the window's clock.
  void Tick() { PassMs(1000); }
  std::string Shown() {
    return std::to_string(ShownDigit(Tens())) + std::to_string(ShownDigit(Units()));
  }

  const TempDir digits;
  std::optional<ScopedWorkingDirectory> cwd;
  QImage embeddedTens, embeddedUnits;
};

TEST_F(CountdownTest, StartsFromTheEmbeddedSixtyAndCountsDownEverySecondWithAClick) {
  EXPECT_EQ(embeddedTens.size(), QSize(14, 28));
  EXPECT_TRUE(Child("Panel2")->isVisible());
  EXPECT_EQ(Shown(), "-1-1");
  std::vector<std::string> shown;
  for (int tick = 0; tick < 59; ++tick) {
    Tick();
    shown.push_back(Shown());
    ASSERT_EQ(log.Take(), std::vector<std::string>{"play klick.wav"});
  }
  EXPECT_EQ(shown.front(), "59");
  EXPECT_EQ(shown[49], "10");
  EXPECT_EQ(shown[50], "09");
  EXPECT_EQ(shown.back(), "01");
  EXPECT_TRUE(S().InputEnabled);
}

TEST_F(CountdownTest, MissingTensFileLeavesBothDigitsAsTheyWere) {
  ASSERT_TRUE(QFile::remove("5.bmp"));
  Tick();  // 59: "5.bmp" is missing
  EXPECT_EQ(Tens()->Picture(), embeddedTens);
  EXPECT_EQ(Units()->Picture(), embeddedUnits);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"play klick.wav"});
  S().Countdown = 50;
  Tick();  // 49
  EXPECT_EQ(Shown(), "49");
}

TEST_F(CountdownTest, MissingUnitsFileLeavesOnlyTheUnitsAsTheyWere) {
  ASSERT_TRUE(QFile::remove("9.bmp"));
  Tick();
  EXPECT_EQ(ShownDigit(Tens()), 5);
  EXPECT_EQ(Units()->Picture(), embeddedUnits);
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
  EXPECT_EQ(ShownDigit(Tens()), 5);
  EXPECT_EQ(Units()->Picture(), embeddedUnits);

  // 58: "5.bmp" is damaged, "8.bmp" would load.
  cutShort("5.bmp");
  Tick();
  EXPECT_EQ(ShownDigit(Tens()), 5);
  EXPECT_EQ(Units()->Picture(), embeddedUnits);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"play klick.wav", "play klick.wav"}));
}

// The game-over message waits until the game-over sound has been heard; once
// it has been read the window of the built-in building closes.
TEST_F(CountdownTest, AtZeroGameOverFollowsTheFullSoundAndTheWindowCloses) {
  S().Countdown = 1;
  sounds.hearHeldSounds = false;
  bool timerStoppedDuringMessage = false;
  bool inputOffDuringMessage = false;
  answerer.whileOpen = [&](QMessageBox&) {
    timerStoppedDuringMessage = !Child<QTimer>("Timer3")->isActive();
    inputOffDuringMessage = !S().InputEnabled;
  };
  std::vector<std::string> whileTheSoundPlays;
  // Run as the program runs: the event loop ends when the window closes.
  QTimer::singleShot(0, form.get(), [this] { Tick(); });
  QTimer::singleShot(300, form.get(), [&] {
    whileTheSoundPlays = log.lines;
    sounds.hearHeldSounds = true;
  });
  QTimer::singleShot(10000, qApp, [] { QApplication::exit(1); });  // never reached when it works
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(whileTheSoundPlays,
            (std::vector<std::string>{"play klick.wav", "stop", "held gameover.wav"}));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"play klick.wav", "stop", "held gameover.wav",
                                                 "message  Game Over "}));
  EXPECT_EQ(Shown(), "00");
  EXPECT_TRUE(timerStoppedDuringMessage);
  EXPECT_TRUE(inputOffDuringMessage);
  EXPECT_FALSE(form->isVisible());
}

// An arrow pressed during the game-over sound, or after, wins nothing.
TEST_F(CountdownTest, NoMoveAfterTheTimeHasRunOut) {
  S().Countdown = 1;
  PlaceAt(16, 47);
  sounds.hearHeldSounds = false;
  Tick();
  Step(Qt::Key_Down);
  EXPECT_EQ(S().PlayerY, 47);
  sounds.hearHeldSounds = true;
  ASSERT_TRUE(Settle());
  Step(Qt::Key_Down);
  EXPECT_FALSE(Child("Image323")->isVisible());
  EXPECT_EQ(S().PlayerY, 47);
  EXPECT_FALSE(S().Ended == Outcome::Won);
}

TEST_F(CountdownTest, WinStopsTheCountdownAndKeepsTheDigits) {
  auto* countdownTimer = Child<QTimer>("Timer3");
  EXPECT_TRUE(countdownTimer->isActive());
  EXPECT_TRUE(Child("Panel2")->isVisible());
  PassMs(999);
  ASSERT_EQ(Shown(), "-1-1");  // the embedded 60 still
  PassMs(1);
  PassMs(1000);
  ASSERT_EQ(Shown(), "58");
  log.Take();

  PlaceAt(16, 47);
  Step(Qt::Key_Down);
  EXPECT_FALSE(countdownTimer->isActive());
  EXPECT_TRUE(Child("Image323")->isVisible());
  EXPECT_FALSE(S().InputEnabled);
  EXPECT_EQ(log.lines, std::vector<std::string>{"play fanfare.wav"});
  PassMs(5000);
  EXPECT_EQ(Shown(), "58");
}

// On the window's own clock the countdown ticks by itself, once a second.
class RealClockCountdown : public CountdownTest {
 protected:
  void SetUp() override {
    useTestClock = false;
    CountdownTest::SetUp();
  }
};

TEST_F(RealClockCountdown, TicksEverySecondOnItsOwn) {
  EXPECT_TRUE(QTest::qWaitFor([&] { return Shown() == "58"; }, 10000));
  EXPECT_TRUE(Child<QTimer>("Timer3")->isActive());
}

}  // namespace
}  // namespace quarvent::testing
