// How the image view scales, places, blends and tiles its picture, and when it reports a click.
#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <ostream>

#include "window/image_view.h"

// Readable failure messages for the Qt types compared below (found by argument lookup).
static void PrintTo(const QRect& rect, std::ostream* out) {
  *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height()
       << ")";
}
// HexArgb keeps the alpha in the failure message, so two colours that differ only in opacity do
// not print alike.
static void PrintTo(const QColor& colour, std::ostream* out) {
  *out << colour.name(QColor::HexArgb).toStdString();
}

namespace quarvent {
namespace {

using Scaling = ImageView::Scaling;
using Placement = ImageView::Placement;

// ARGB32 holds straight alpha, so a see-through colour keeps its red, green and blue as given. The
// blending tests need that to compute what they expect from the same colour.
QImage Solid(QSize size, const QColor& colour) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// A picture of `cells` x `cells` squares of `cellSize` pixels, black in the top-left corner.
QImage Checker(int cells, int cellSize) {
  QImage image(cells * cellSize, cells * cellSize, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The square indices, not the pixel coordinates, decide the colour: with cellSize 1, pixel
      // (1, 0) sums to 1 and is white, and (1, 1) sums to 2 and is black.
      const bool black = (x / cellSize + y / cellSize) % 2 == 0;
      image.setPixel(x, y, black ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  }
  return image;
}

// The top-left quarter of the picture is opaque red, the rest transparent.
QImage RedCorner(int size) {
  // A new QImage's pixels are uninitialised, so the transparent part has to be filled in
  // explicitly.
  QImage image = Solid(QSize(size, size), Qt::transparent);
  // The unnamed painter is destroyed at the end of this statement, so painting is finished before
  // the image is returned.
  QPainter(&image).fillRect(0, 0, size / 2, size / 2, Qt::red);
  return image;
}

// What a screen shows at the centre of the widget pixel (x, y), whatever its pixel ratio.
QColor ShownColorAt(const QImage& shot, double x, double y) {
  // A grab is made in device pixels and carries its ratio. At ratio 2, widget pixel 19 is read at
  // 39 (19.5 * 2), at ratio 1 at 19.
  const double ratio = shot.devicePixelRatio();
  return shot.pixelColor(static_cast<int>((x + 0.5) * ratio), static_cast<int>((y + 0.5) * ratio));
}

// grab() renders a widget that has not been shown, so most painting tests need no visible window.
QImage Shot(QWidget& widget) { return widget.grab().toImage(); }

// Source-over blending of a straight-alpha colour over an opaque one.
QColor SourceOver(const QColor& top, const QColor& below) {
  // For example, red with alpha 128 over Qt::green: a is 128/255, about 0.502, which gives red 128
  // and green 127. The result is opaque, as whatever lies below is taken to be.
  const double a = top.alphaF();
  const auto mix = [a](int over, int under) {
    return static_cast<int>(std::lround(over * a + under * (1 - a)));
  };
  return QColor(mix(top.red(), below.red()), mix(top.green(), below.green()),
                mix(top.blue(), below.blue()));
}

// Blending in 8-bit channels can round differently from the floating-point SourceOver, hence the
// tolerance for each channel. Alpha is not compared.
bool Near(const QColor& a, const QColor& b, int tolerance = 2) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

struct Placed {
  const char* what;
  QSize picture;
  QSize view;
  Scaling scaling;
  Placement placement;
  // In the view's own coordinates, with the scaled side rounded to the nearest pixel. The win
  // banner, 490 x 178 in 337 x 137, takes the full width; its height is 178 * 337 / 490 = 122.4,
  // so 122. Centring leaves 15 rows, and half of that, rounded down, puts the top at 7.
  QRect expected;
};

// clang-format off
const Placed kPlacements[] = {
    {"reset button in its panel", {247, 228}, {137, 129}, Scaling::Resize, Placement::TopLeft,
     {0, 0, 137, 126}},
    {"reset button at 2 x", {247, 228}, {274, 258}, Scaling::Resize, Placement::TopLeft,
     {0, 0, 274, 253}},
    {"key in its panel", {168, 75}, {49, 25}, Scaling::Resize, Placement::TopLeft,
     {0, 0, 49, 22}},
    {"win banner, centred", {490, 178}, {337, 137}, Scaling::Resize, Placement::Centered,
     {0, 7, 337, 122}},
    {"win banner at 4 x", {490, 178}, {1348, 548}, Scaling::Resize, Placement::Centered,
     {0, 29, 1348, 490}},
    {"smaller picture keeps its size", {40, 30}, {100, 80}, Scaling::Optimal, Placement::TopLeft,
     {0, 0, 40, 30}},
    {"smaller picture centred", {40, 30}, {100, 80}, Scaling::Optimal, Placement::Centered,
     {30, 25, 40, 30}},
    {"resize enlarges to the width", {40, 30}, {100, 80}, Scaling::Resize, Placement::TopLeft,
     {0, 0, 100, 75}},
    {"resize enlarges to the height", {40, 30}, {200, 60}, Scaling::Resize, Placement::Centered,
     {60, 0, 80, 60}},
    {"only too wide: shrinks", {200, 20}, {100, 80}, Scaling::Optimal, Placement::TopLeft,
     {0, 0, 100, 10}},
    {"only too tall: shrinks", {20, 200}, {100, 80}, Scaling::Optimal, Placement::Centered,
     {46, 0, 8, 80}},
};
// clang-format on

void Arrange(ImageView& view, const Placed& c, const QImage& picture) {
  view.setScaling(c.scaling);
  view.setPlacement(c.placement);
  view.setPicture(picture);
  // The size comes after the picture, so the rectangle has to follow the current size and not the
  // one the view had when the picture was set.
  view.resize(c.view);
}

TEST(ImageViewGeometry, ScalesAndPlacesThePicture) {
  for (const Placed& c : kPlacements) {
    ImageView view;
    Arrange(view, c, Solid(c.picture, Qt::red));
    EXPECT_EQ(view.pictureRect(), c.expected) << c.what;
  }
}

TEST(ImageViewGeometry, HasNoPictureRectWithoutAPicture) {
  ImageView view;
  view.resize(50, 50);
  EXPECT_TRUE(view.pictureRect().isEmpty());
  // An invalid size hint tells a layout that the widget has no preferred size.
  EXPECT_FALSE(view.sizeHint().isValid());
}

TEST(ImageViewGeometry, PrefersThePictureSize) {
  ImageView view;
  view.setPicture(Solid({168, 75}, Qt::yellow));
  EXPECT_EQ(view.sizeHint(), QSize(168, 75));
}

TEST(ImageViewPainting, FillsExactlyThePictureRectAndTheOuterColourAround) {
  for (const Placed& c : kPlacements) {
    // Tiled copies go on beyond the first rectangle, so the checks for the outer colour around it
    // would not hold.
    if (c.placement == Placement::Tiled) continue;
    ImageView view;
    Arrange(view, c, Solid(c.picture, Qt::red));
    view.setOuterColor(Qt::blue);
    const QImage shot = Shot(view);
    const QRect r = c.expected;
    // QRect's right and bottom are the last pixels inside: {0, 7, 337, 122} ends at (336, 128).
    // With the probes one pixel further out below, this pins each edge to the exact pixel.
    for (const QPoint inside : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
      EXPECT_EQ(ShownColorAt(shot, inside.x(), inside.y()), QColor(Qt::red))
          << c.what << " " << inside.x() << "," << inside.y();
    }
    const int midX = r.center().x(), midY = r.center().y();
    // A side is probed only where the picture leaves room. The 40 x 30 picture centred in 100 x 80
    // covers x 30 to 69 and y 25 to 54, so the probes lie at x 29 and 70 and at y 24 and 55.
    if (r.left() > 0) {
      EXPECT_EQ(ShownColorAt(shot, r.left() - 1, midY), QColor(Qt::blue)) << c.what;
    }
    if (r.top() > 0) {
      EXPECT_EQ(ShownColorAt(shot, midX, r.top() - 1), QColor(Qt::blue)) << c.what;
    }
    if (r.right() < c.view.width() - 1) {
      EXPECT_EQ(ShownColorAt(shot, r.right() + 1, midY), QColor(Qt::blue)) << c.what;
    }
    if (r.bottom() < c.view.height() - 1) {
      EXPECT_EQ(ShownColorAt(shot, midX, r.bottom() + 1), QColor(Qt::blue)) << c.what;
    }
  }
}

TEST(ImageViewPainting, BlendsThePictureAlphaOverTheOuterColour) {
  struct Case {
    QColor picture;
    QColor outer;
  };
  // Alpha 0 must show the outer colour alone and 255 the picture alone. In between, blue with
  // alpha 64 over (200, 200, 0) should come out near (150, 150, 64).
  for (const Case c :
       {Case{QColor(255, 0, 0, 128), Qt::white}, Case{QColor(0, 0, 255, 64), QColor(200, 200, 0)},
        Case{QColor(30, 160, 90, 0), Qt::green}, Case{QColor(30, 160, 90, 255), Qt::green}}) {
    ImageView view;
    view.setPicture(Solid({4, 4}, c.picture));
    view.setOuterColor(c.outer);
    view.resize(4, 4);
    const QColor shown = ShownColorAt(Shot(view), 1, 1);
    const QColor expected = SourceOver(c.picture, c.outer);
    EXPECT_TRUE(Near(shown, expected))
        << c.picture.name(QColor::HexArgb).toStdString() << " over " << c.outer.name().toStdString()
        << " shows " << shown.name().toStdString();
  }
}

TEST(ImageViewPainting, WithoutOuterColourTheParentShowsThrough) {
  QWidget parent;
  parent.resize(30, 10);
  QPalette palette;
  palette.setColor(QPalette::Window, Qt::green);
  parent.setPalette(palette);
  // Makes the parent paint its Window colour, the green that the view has to let through.
  parent.setAutoFillBackground(true);

  // Opaque blue, half-transparent red and fully transparent, ten pixels each.
  QImage picture = Solid({30, 10}, Qt::transparent);
  QPainter painter(&picture);
  // Source mode writes the colour with its alpha as it is, instead of blending it with what the
  // picture already holds.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(0, 0, 10, 10, Qt::blue);
  painter.fillRect(10, 0, 10, 10, QColor(255, 0, 0, 128));
  painter.end();

  // The parent owns the view and deletes it at the end of the test.
  auto* view = new ImageView(&parent);
  view->setPicture(picture);
  view->setGeometry(0, 0, 30, 10);
  EXPECT_FALSE(view->autoFillBackground());

  // The parent is grabbed, not the view, so that its background and the view over it land in one
  // picture.
  const QImage shot = Shot(parent);
  EXPECT_EQ(ShownColorAt(shot, 5, 5), QColor(Qt::blue));
  EXPECT_TRUE(Near(ShownColorAt(shot, 15, 5), SourceOver(QColor(255, 0, 0, 128), Qt::green)));
  EXPECT_EQ(ShownColorAt(shot, 25, 5), QColor(Qt::green));
}

TEST(ImageViewPainting, ScalesWithHardEdges) {
  // Each of the 2 x 2 squares becomes 20 x 20: no grey where black meets white.
  ImageView view;
  view.setScaling(Scaling::Resize);
  view.setPicture(Checker(2, 1));
  view.resize(40, 40);
  const QImage shot = Shot(view);
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      // Drops the alpha byte, so that only the colour is compared. The loop visits device pixels,
      // so an edge blurred at any pixel ratio is caught.
      const QRgb pixel = shot.pixel(x, y) & 0xffffff;
      ASSERT_TRUE(pixel == 0 || pixel == 0xffffff) << "blurred pixel at " << x << "," << y;
    }
  }
  // These four pixels meet at the centre of the view, one in each square, so an edge shifted by a
  // single pixel fails.
  EXPECT_EQ(ShownColorAt(shot, 19, 19), QColor(Qt::black));
  EXPECT_EQ(ShownColorAt(shot, 20, 19), QColor(Qt::white));
  EXPECT_EQ(ShownColorAt(shot, 19, 20), QColor(Qt::white));
  EXPECT_EQ(ShownColorAt(shot, 20, 20), QColor(Qt::black));
}

TEST(ImageViewPainting, TilesFromTheTopLeftAcrossTheWholeView) {
  struct Case {
    const char* what;
    int pictureSize;
    QSize view;
    int tile;  // the size of one copy in the view
  };
  for (const Case c : {Case{"own size, partial copies at the edges", 10, {25, 25}, 10},
                       Case{"shrunk to the view's height", 20, {30, 10}, 10}}) {
    ImageView view;
    view.setScaling(Scaling::Optimal);
    view.setPlacement(Placement::Tiled);
    view.setOuterColor(Qt::white);
    view.setPicture(RedCorner(c.pictureSize));
    view.resize(c.view);
    EXPECT_EQ(view.pictureRect(), QRect(0, 0, c.tile, c.tile)) << c.what;
    const QImage shot = Shot(view);
    // Probes for a 10-pixel tile: 2 lies in the red half (0 to 4) and 6 in the transparent half (5
    // to 9), both clear of the edges.
    const int quarter = c.tile / 4;
    for (int top = 0; top < c.view.height(); top += c.tile) {
      for (int left = 0; left < c.view.width(); left += c.tile) {
        EXPECT_EQ(ShownColorAt(shot, left + quarter, top + quarter), QColor(Qt::red))
            << c.what << ", copy at " << left << "," << top;
        // A copy cut off by the view may lack its transparent part. In the 25 x 25 view the last
        // copy starts at 20: its red probe at 22 is visible, but 26 lies outside.
        if (left + 3 * quarter < c.view.width() && top + 3 * quarter < c.view.height()) {
          EXPECT_EQ(ShownColorAt(shot, left + 3 * quarter, top + 3 * quarter), QColor(Qt::white))
              << c.what << ", copy at " << left << "," << top;
        }
      }
    }
  }
}

TEST(ImageViewPainting, UsesEveryDevicePixelOnHighDpiScreens) {
  ImageView view;
  view.setScaling(Scaling::Resize);
  view.setPicture(Checker(4, 1));
  view.resize(2, 2);
  const QImage shot = Shot(view);
  // At ratio 2 the 2 x 2 view has 4 x 4 device pixels, one for each square of the picture. At
  // ratio 1 there are too few to show them all.
  if (shot.devicePixelRatio() < 2) GTEST_SKIP() << "needs two device pixels per pixel";
  // Shrunk to half size, the picture still has a device pixel for each of its pixels.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(shot.pixelColor(x, y), (x + y) % 2 == 0 ? QColor(Qt::black) : QColor(Qt::white))
          << x << "," << y;
    }
  }
}

TEST(ImageViewPicture, IsKeptPremultiplied) {
  QImage picture(3, 2, QImage::Format_RGB888);
  picture.fill(QColor(10, 20, 30));
  ImageView view;
  view.setPicture(picture);
  EXPECT_EQ(view.picture().format(), QImage::Format_ARGB32_Premultiplied);
  // The last pixel of the last row shows that the whole picture was converted. An opaque colour
  // survives premultiplying unchanged, so the comparison can be exact.
  EXPECT_EQ(view.picture().pixelColor(2, 1), QColor(10, 20, 30));
}

// Installed as an event filter, it sees the view's events before the view does. Returning false
// passes them on, so the view still paints normally.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST(ImageViewRepaint, OnlyWhenSomethingShownChanges) {
  ImageView view;
  view.setPicture(Solid({10, 10}, Qt::red));
  view.setOuterColor(Qt::white);
  view.resize(20, 20);
  PaintCounter counter;
  view.installEventFilter(&counter);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // The window can count as exposed before its first paint has been delivered. The baseline below
  // is taken only after one was counted.
  ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));

  const int settled = counter.paints;
  view.setScaling(view.scaling());
  view.setPlacement(view.placement());
  view.setOuterColor(Qt::white);
  // A requested repaint arrives later through the event loop, so the loop has to run before the
  // count can prove that none was asked for.
  QTest::qWait(100);
  EXPECT_EQ(counter.paints, settled) << "repainted although nothing changed";

  // The counter-check: a real change must raise the count, which also shows that the filter would
  // have noticed a needless repaint.
  view.setOuterColor(Qt::black);
  EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > settled; }));
}

struct Click {
  const char* what;
  Qt::MouseButton button;
  QPoint press;
  QPoint release;
  int clicks;
};

TEST(ImageViewClick, ReportsLeftPressAndReleaseInsideTheView) {
  for (const Click c : {Click{"left inside", Qt::LeftButton, {5, 5}, {20, 20}, 1},
                        Click{"released outside", Qt::LeftButton, {5, 5}, {45, 20}, 0},
                        Click{"right button", Qt::RightButton, {5, 5}, {5, 5}, 0}}) {
    // The parent is larger than the view, so the release at (45, 20) falls outside the 30 x 30
    // view but still inside the window.
    QWidget parent;
    parent.resize(60, 40);
    auto* view = new ImageView(&parent);
    view->setGeometry(0, 0, 30, 30);
    view->setPicture(Solid({30, 30}, Qt::red));
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicked(view, &ImageView::clicked);
    // Both events go straight to the view with positions in its own coordinates, so the view gets
    // the release even when it lies outside.
    QTest::mousePress(view, c.button, {}, c.press);
    QTest::mouseRelease(view, c.button, {}, c.release);
    EXPECT_EQ(clicked.count(), c.clicks) << c.what;
  }
}

}  // namespace
}  // namespace quarvent
