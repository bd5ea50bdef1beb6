// The escape countdown: digit pictures from files, the tick sound, game over and the end.
#include <QFile>
#include <QFrame>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "tests/support/damaged_files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"
#include "window/digit_picture.h"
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
    form->Timer3Timer();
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
  form->Timer3Timer();  // 59: "5.bmp" is missing
  EXPECT_EQ(form->Image1->Picture(), embeddedTens);
  EXPECT_EQ(form->Image2->Picture(), embeddedUnits);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"play klick.wav async"});
  S().Countdown = 50;
  form->Timer3Timer();  // 49
  EXPECT_EQ(Shown(), "49");
}

TEST_F(CountdownTest, MissingUnitsFileLeavesOnlyTheUnitsAsTheyWere) {
  ASSERT_TRUE(QFile::remove("9.bmp"));
  form->Timer3Timer();
  EXPECT_EQ(ShownDigit(form->Image1), 5);
  EXPECT_EQ(form->Image2->Picture(), embeddedUnits);
}

// Damaged digit files count as files that cannot be loaded: the pictures stay,
// and a damaged tens file keeps the units picture from loading too.
TEST_F(CountdownTest, DamagedDigitFilesLeaveThePicturesAsTheyWere) {
  std::ifstream file("5.bmp", std::ios::binary);
  const std::vector<std::uint8_t> valid(std::istreambuf_iterator<char>(file), {});
  ASSERT_GT(valid.size(), 300u);
  for (const char* damagedFile : {"5.bmp", "9.bmp"}) {
    for (const DamagedFile& damage : CommonDamage(valid, kMaxDigitPictureBytes)) {
      SCOPED_TRACE(std::string(damagedFile) + " " + damage.what);
      std::filesystem::rename("5.bmp", "5.bmp.good");
      std::filesystem::rename("9.bmp", "9.bmp.good");
      std::filesystem::copy_file("5.bmp.good", "5.bmp");
      std::filesystem::copy_file("9.bmp.good", "9.bmp");
      std::filesystem::remove(damagedFile);
      damage.make(damagedFile);
      form->Image1->SetPicture(embeddedTens);
      form->Image2->SetPicture(embeddedUnits);
      S().Countdown = 60;

      form->Timer3Timer();  // 59
      if (std::string(damagedFile) == "5.bmp") {
        EXPECT_EQ(form->Image1->Picture(), embeddedTens);
      } else {
        EXPECT_EQ(ShownDigit(form->Image1), 5);
      }
      EXPECT_EQ(form->Image2->Picture(), embeddedUnits);
      EXPECT_EQ(log.Take(), std::vector<std::string>{"play klick.wav async"});

      std::filesystem::remove_all("5.bmp");
      std::filesystem::remove_all("9.bmp");
      std::filesystem::rename("5.bmp.good", "5.bmp");
      std::filesystem::rename("9.bmp.good", "9.bmp");
    }
  }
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
  QTimer::singleShot(0, form.get(), [this] { form->Timer3Timer(); });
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
  form->Timer3Timer();
  QTest::keyClick(form.get(), Qt::Key_Down);
  form->Timer2Timer();
  EXPECT_TRUE(form->Image323->isHidden());
  EXPECT_EQ(S().PlayerY, 47);
}

TEST_F(CountdownTest, WinStopsTheCountdownAndKeepsTheDigits) {
  // Walk through the last open door to start the escape phase for real.
  form->SpeedButton1Click();
  PlaceAt(23, 33);
  QTest::keyClick(form.get(), Qt::Key_Up);
  form->Timer2Timer();
  ASSERT_TRUE(S().EscapePhase);
  EXPECT_TRUE(form->Timer3->isActive());
  EXPECT_FALSE(form->Panel2->isHidden());
  form->Timer3Timer();
  form->Timer3Timer();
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
