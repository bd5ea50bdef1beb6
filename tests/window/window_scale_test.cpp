// The whole window at the player's scale: steps, layout, sharp board squares, clicks, resizing
// and the zoom keys.
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <set>
#include <utility>

#include "tests/support/window_fixture.h"
#include "window/board_colors.h"
#include "window/board_view.h"
#include "window/image_view.h"
#include "window/picture_box.h"
#include "window/window_scale.h"

namespace quarvent::testing {
namespace {

TEST(WindowScaleSteps, StepUpAndDownWithinOneAndFour) {
  struct Case {
    double from, larger, smaller;
  };
  for (const Case c :
       {Case{1, 1.5, 1}, Case{1.5, 2, 1}, Case{2, 2.5, 1.5}, Case{3.5, 4, 3}, Case{4, 4, 3.5}}) {
    EXPECT_EQ(NextLargerScale(c.from), c.larger) << c.from;
    EXPECT_EQ(NextSmallerScale(c.from), c.smaller) << c.from;
  }
}

TEST(WindowScaleSteps, LargestStepThatFits) {
  struct Case {
    QSize space;
    double scale;
  };
  for (const Case c : {Case{{488, 500}, 1}, Case{{100, 100}, 1}, Case{{731, 750}, 1},
                       Case{{732, 750}, 1.5}, Case{{2560, 1600}, 3}, Case{{1600, 2560}, 3},
                       Case{{1952, 2000}, 4}, Case{{9999, 9999}, 4}, Case{{1952, 1999}, 3.5}}) {
    EXPECT_EQ(LargestScaleThatFits(c.space), c.scale) << c.space.width() << "x" << c.space.height();
  }
}

TEST(WindowScaleSteps, ParsesOnlySteps) {
  for (const char* good : {"1", "1.5", "2.0", "2.5", "3", "3.50", "4"}) {
    EXPECT_TRUE(ParseScale(QString::fromLatin1(good)).has_value()) << good;
  }
  for (const char* bad : {"", "0", "0.5", "1.2", "4.5", "-1", "nan", "inf", "1e0", "2,5", " 2",
                          "1.500000000000001", "0x2"}) {
    EXPECT_FALSE(ParseScale(QString::fromLatin1(bad)).has_value()) << bad;
  }
}

constexpr double kSteps[] = {1.5, 2, 2.5, 3, 3.5, 4};

QRect Scaled(QRect r, double f) {
  return {AtScale(r.x(), f), AtScale(r.y(), f), AtScale(r.width(), f), AtScale(r.height(), f)};
}

// Equal up to the rounding of half pixels: a control placed from the panel's edge (the
// "Infos" group, from its bottom) may sit one pixel from its own scaled place.
::testing::AssertionResult WithinAPixel(QRect actual, QRect wanted) {
  for (const auto& [a, w] :
       {std::pair{actual.x(), wanted.x()}, std::pair{actual.y(), wanted.y()},
        std::pair{actual.width(), wanted.width()}, std::pair{actual.height(), wanted.height()}}) {
    if (std::abs(a - w) > 1) {
      return ::testing::AssertionFailure()
             << actual.x() << "," << actual.y() << " " << actual.width() << "x" << actual.height()
             << " instead of " << wanted.x() << "," << wanted.y() << " " << wanted.width() << "x"
             << wanted.height();
    }
  }
  return ::testing::AssertionSuccess();
}

// Every control keeps its place and size of the game's own layout, times the scale, and
// every text is drawn at that many times its size.
TEST_F(WindowTest, ScaledWindowKeepsTheLayoutAtEveryStep) {
  struct Place {
    QWidget* control;
    QRect unscaled;
  };
  const std::vector<Place> places = {
      {Child("PaintBox1"), {0, 0, 340, 500}},  {Child("Panel1"), {340, 0, 148, 500}},
      {Child("Image321"), {0, 72, 137, 129}},  {Child("Image322"), {8, 8, 49, 25}},
      {Child("Panel2"), {64, 16, 57, 49}},     {Child("GroupBox1"), {1, 208, 146, 291}},
      {Child("Label1"), {8, 16, 121, 57}},     {Child("Label2"), {9, 64, 144, 57}},
      {Child("Label4"), {8, 142, 136, 144}},   {Child("Label5"), {8, 232, 137, 51}},
      {Child("Image323"), {0, 200, 337, 137}}, {Child("PauseCover"), {0, 0, 340, 500}},
  };
  for (const double f : kSteps) {
    SCOPED_TRACE(f);
    form->SetScale(f);
    EXPECT_EQ(form->Scale(), f);
    EXPECT_EQ(form->size(), QSize(AtScale(488, f), AtScale(500, f)));
    for (const Place& p : places) {
      EXPECT_TRUE(WithinAPixel(p.control->geometry(), Scaled(p.unscaled, f)))
          << p.control->objectName().toStdString();
    }
    EXPECT_EQ(Child<QLabel>("Label1")->font().pixelSize(), int(16 * f));
    EXPECT_EQ(Child<QLabel>("Label5")->font().pixelSize(), int(13 * f));
    EXPECT_EQ(Child<QGroupBox>("GroupBox1")->font().pixelSize(), int(11 * f));
    EXPECT_TRUE(Child<ImageView>("Image321")->smooth());
    EXPECT_TRUE(Child<PictureBox>("Image1")->Smooth());
  }
  form->SetScale(1);
  EXPECT_EQ(form->size(), QSize(488, 500));
  EXPECT_EQ(Child("PaintBox1")->geometry(), QRect(0, 0, 340, 500));
  EXPECT_EQ(Child<QLabel>("Label1")->font().pixelSize(), 16);
  EXPECT_FALSE(Child<ImageView>("Image321")->smooth());
  EXPECT_FALSE(Child<PictureBox>("Image1")->Smooth());
}

// Each cell is one solid square of scale x 10 device pixels in the colour it has at 1.
TEST_F(WindowTest, BoardCellsAreSolidSquaresOfTheScaledSide) {
  S().LiveMap(3, 40) = cellClosedDoor;
  form->RepaintTick();
  auto* board = Child<BoardView>("PaintBox1");
  const QImage unscaled = board->grab().toImage();
  const double ratio = unscaled.devicePixelRatio();
  const auto colourAt1 = [&](int x, int y) {
    const int side = int(std::lround(10 * ratio));
    return unscaled.pixel(side * x + side / 2, side * y + side / 2);
  };
  for (const double f : {1.5, 2.0, 3.0, 4.0}) {
    SCOPED_TRACE(f);
    // Only a whole number of device pixels per cell can be sharp: 1.5 x on a screen of
    // 1.5 device pixels per pixel would need 22.5.
    if (std::fmod(10 * f * ratio, 1.0) != 0) continue;
    form->SetScale(f);
    form->RepaintTick();
    const QImage screen = board->grab().toImage();
    const int side = int(std::lround(10 * f * ratio));
    int wrong = 0;
    for (int x = 0; x < BoardWidth; ++x) {
      for (int y = 0; y < BoardHeight; ++y) {
        const QRgb want = colourAt1(x, y);
        for (int py = side * y; py < side * (y + 1); ++py) {
          for (int px = side * x; px < side * (x + 1); ++px) {
            if (screen.pixel(px, py) != want) ++wrong;
          }
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// The hint's mark is a frame inside the cells it names at any scale: a point
// of the frame in the mark's colour, the cell's middle and edge in the cell's
// own colour, every other cell without it. The player's cell, named too, keeps
// its own colour all over; the live board stays as it was.
TEST_F(WindowTest, HintMarkFramesItsCellsAndLeavesThePlayerAtAnyScale) {
  static const FixedMarkHints hints({{16, 45}, {16, 44}, {15, 44}, {kStartX, kStartY}});
  form->GameSession().UseHints(&hints);
  auto* board = Child<BoardView>("PaintBox1");
  const TMap before = S().LiveMap;
  const std::set<std::pair<int, int>> framed = {{16, 45}, {16, 44}, {15, 44}};
  for (const double f : {1.0, 2.0, 2.5}) {
    SCOPED_TRACE(f);
    form->SetScale(f);
    const QImage probe = board->grab().toImage();
    const double side = 10 * f * probe.devicePixelRatio();
    if (std::fmod(side, 1.0) != 0) continue;  // no whole squares to compare
    Press(Qt::Key_H);
    const QImage screen = board->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < BoardWidth; ++x) {
      for (int y = 0; y < BoardHeight; ++y) {
        const QRgb own = CellColor(S().LiveMap(x, y));
        const int top = int(side * y), left = int(side * x);
        const QRgb frame = screen.pixel(left + int(side / 5), top + int(side / 2));
        EXPECT_EQ(frame == kHintMarkColor, framed.count({x, y}) == 1) << x << "," << y;
        EXPECT_EQ(screen.pixel(left + int(side / 2), top + int(side / 2)), own) << x << "," << y;
        EXPECT_EQ(screen.pixel(left, top), own) << x << "," << y;
      }
    }
    EXPECT_EQ(screen.pixel(int(side * kStartX + side / 5), int(side * kStartY + side / 2)),
              kBoardColors.player);
  }
  EXPECT_EQ(S().LiveMap, before);
}

// A click lands on the cell under the pointer at any scale.
TEST_F(WindowTest, ClickOnTheScaledBoardEditsTheCellUnderIt) {
  form->SetScale(2.5);
  ASSERT_EQ(S().LiveMap(3, 40), cellFloor);
  // Cell 3 spans 75..99 at 2.5; 99 is its last pixel, 100 the next cell's first.
  QTest::mouseClick(Child("PaintBox1"), Qt::LeftButton, {}, QPoint(99, 40 * 25 + 1));
  EXPECT_EQ(S().LiveMap(3, 40), cellWall);
  QTest::mouseClick(Child("PaintBox1"), Qt::LeftButton, {}, QPoint(100, 40 * 25 + 24));
  EXPECT_EQ(S().LiveMap(4, 40), cellWall);
}

// Enlarged past a step, the window shows the content at the largest step that fits, centred
// on the window's colour; made small again, the game's own layout.
TEST_F(WindowTest, ResizedWindowShowsTheLargestStepThatFitsCentred) {
  form->resize(2560, 1600);
  EXPECT_EQ(form->Scale(), 3);
  EXPECT_EQ(Child("PaintBox1")->geometry(), QRect((2560 - 1464) / 2, 50, 1020, 1500));
  EXPECT_EQ(Child("Panel1")->geometry(), QRect((2560 - 1464) / 2 + 1020, 50, 444, 1500));
  EXPECT_EQ(Child("Image323")->geometry(), QRect((2560 - 1464) / 2, 50 + 600, 1011, 411));
  const QImage window = form->grab().toImage();
  EXPECT_EQ(window.pixelColor(10, 10), QColor(Qt::white));
  EXPECT_EQ(window.pixelColor(2550, 1590), QColor(Qt::white));

  form->resize(1000, 760);
  EXPECT_EQ(form->Scale(), 1.5);
  EXPECT_EQ(Child("PaintBox1")->geometry(), QRect((1000 - 732) / 2, 5, 510, 750));

  form->resize(488, 500);
  EXPECT_EQ(form->Scale(), 1);
  EXPECT_EQ(Child("PaintBox1")->geometry(), QRect(0, 0, 340, 500));
  EXPECT_EQ(Child("Panel1")->geometry(), QRect(340, 0, 148, 500));
}

// Needs a screen that holds the window at 3 (the test WindowScale.OnALargeScreen gives it one).
TEST_F(WindowTest, ZoomKeysStepThroughTheScalesThatFitTheScreen) {
  if (form->screen()->availableGeometry().height() < 1500) {
    GTEST_SKIP() << "the screen is too small for 3 x; run as WindowScale.OnALargeScreen";
  }
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QSignalSpy chosen(form.get(), &TForm1::scaleChosen);
  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    double scale;
  };
  const Press presses[] = {
      {Qt::Key_Plus, Qt::ControlModifier, 1.5},
      {Qt::Key_Equal, Qt::ControlModifier, 2},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 2.5},
      {Qt::Key_Plus, Qt::ControlModifier, 3},
      {Qt::Key_Plus, Qt::ControlModifier, 3},  // 3.5 x would not fit the screen
      {Qt::Key_Minus, Qt::ControlModifier, 2.5},
      {Qt::Key_0, Qt::ControlModifier, 1},
      {Qt::Key_Minus, Qt::ControlModifier, 1},
      {Qt::Key_Plus, Qt::NoModifier, 1},  // a plain "+" is no zoom key
  };
  std::vector<double> reported;
  for (const Press& p : presses) {
    QTest::keyClick(form.get(), p.key, p.modifiers);
    EXPECT_EQ(form->Scale(), p.scale) << QKeySequence(p.key | p.modifiers).toString().toStdString();
    EXPECT_EQ(form->size(), ScaledClientSize(p.scale));
  }
  for (const QList<QVariant>& signal : chosen) reported.push_back(signal.at(0).toDouble());
  EXPECT_EQ(reported, (std::vector<double>{1.5, 2, 2.5, 3, 2.5, 1}));
}

}  // namespace
}  // namespace quarvent::testing
