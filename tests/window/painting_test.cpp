// The board as the player sees it: colours of cells read back from the screen.
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <cmath>

#include "tests/support/window_fixture.h"
#include "window/board_view.h"

namespace quarvent::testing {
namespace {

class PaintingTest : public WindowTest {
 protected:
  // The board as the window shows it after its once-a-second repaint.
  QImage Screen() {
    form->RepaintTick();
    return Grab();
  }
  QImage Grab() { return Child("PaintBox1")->grab().toImage(); }
  // The colour in the middle of a cell and at its first and last device
  // pixels: each cell is a square of whole device pixels, also on a HiDPI screen.
  static void ExpectCell(const QImage& screen, int x, int y, QColor color) {
    const int side = int(std::lround(10 * screen.devicePixelRatio()));
    for (const QPoint pixel :
         {QPoint(side * x + side / 2, side * y + side / 2), QPoint(side * x, side * y),
          QPoint(side * x + side - 1, side * y + side - 1)}) {
      EXPECT_EQ(screen.pixelColor(pixel), color) << "cell " << x << "," << y;
    }
  }
  // A logical point of the widget, read from a grab at any pixel ratio.
  static QColor At(const QImage& screen, int px, int py) {
    const double ratio = screen.devicePixelRatio();
    return screen.pixelColor(int(px * ratio), int(py * ratio));
  }
};

const QColor kGrey(128, 128, 128), kBlack(0, 0, 0), kLime(0, 255, 0), kRed(255, 0, 0),
    kYellow(255, 255, 0), kOlive(128, 128, 0), kFuchsia(255, 0, 255), kWhite(255, 255, 255);

TEST_F(PaintingTest, AfterStartShowsFloorWallsExitAndPlayer) {
  const QImage screen = Screen();
  ExpectCell(screen, 0, 0, kGrey);
  ExpectCell(screen, 16, 46, kLime);
  ExpectCell(screen, 12, 40, kBlack);  // corridor wall
  ExpectCell(screen, 2, 3, kBlack);    // building wall
  ExpectCell(screen, 16, 48, kOlive);  // exit
  ExpectCell(screen, 5, 10, kGrey);    // an open door looks like floor
  ExpectCell(screen, 16, 35, kGrey);   // so does a trigger cell
  ExpectCell(screen, 33, 49, kGrey);
}

TEST_F(PaintingTest, TrapTurnsTheTriggerRowYellowAndADoorWalkedThroughRed) {
  PlaceAt(16, 36);
  Step(Qt::Key_Up);
  QImage screen = Grab();
  for (int x = 14; x <= 19; ++x) ExpectCell(screen, x, 35, kYellow);
  ExpectCell(screen, 16, 34, kLime);

  PlaceAt(5, 11);
  Step(Qt::Key_Up);
  screen = Grab();
  for (int x = 4; x <= 6; ++x) ExpectCell(screen, x, 10, kRed);
  ExpectCell(screen, 5, 9, kLime);
}

TEST_F(PaintingTest, UnknownCellCodeShowsFuchsia) {
  S().LiveMap(3, 40) = 7;
  ExpectCell(Screen(), 3, 40, kFuchsia);
}

TEST_F(PaintingTest, WidenedWindowShowsTheBoardOnlyAtTheTopLeft) {
  form->resize(700, 620);
  const QImage screen = Screen();
  ExpectCell(screen, 33, 49, kGrey);
  EXPECT_EQ(At(screen, 340, 10), kWhite);
  EXPECT_EQ(At(screen, 10, 500), kWhite);
  EXPECT_EQ(At(screen, 500, 600), kWhite);
}

// A change made behind the window's back (the rules' state set by a test) shows
// at the once-a-second repaint; every move and edit shows at once.
TEST_F(PaintingTest, BoardShowsAChangeAtTheNextPaintAndNotBefore) {
  Screen();
  S().LiveMap(3, 40) = cellWall;
  EXPECT_EQ(At(Grab(), 35, 405), kGrey);
  form->RepaintTick();
  EXPECT_EQ(At(Grab(), 35, 405), kBlack);
}

}  // namespace
}  // namespace quarvent::testing
