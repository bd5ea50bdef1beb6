// The board's colour-blind safe look, painted by the window's own code: every kind of cell and
// the hint's mark differs from every other in its pattern and in colours that stay apart for
// protanopes, deuteranopes, tritanopes and in greyscale, at every scale.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/color_vision.h"
#include "window/board_colors.h"
#include "window/board_image.h"
#include "window/board_view.h"
#include "window/window_scale.h"

namespace quarvent::testing {
namespace {

// What a player must tell apart on the board.
enum LookKind {
  kLookWall,
  kLookFloor,
  kLookPlayer,
  kLookClosedDoor,
  kLookLevelDoor,
  kLookExit,
  kLookMark,
  kLookKinds
};
constexpr const char* kLookKindNames[kLookKinds] = {
    "wall", "floor", "player", "closed door", "level door", "exit", "hint's mark"};

// In the three dichromat views every pair is at least this far apart. In greyscale only
// lightness is left: seven kinds spread over L* 0 to 100 can be at most 100 / 6 = 16.7 apart,
// so no palette reaches 20 there (six would need exactly 0, 20, ... 100); the safe look takes
// nearly all of it, and its patterns tell the kinds apart where lightness alone cannot.
constexpr double kLeastDistance = 20.0;
constexpr double kLeastGreyDistance = 16.0;

// A small board with one cell of each kind, apart from one another on floor; the hint marks a
// floor cell. An open door and a trigger cell, which must look like floor, sit beside them.
struct LookCell {
  int x;
  int y;
  Cell cell;
};
constexpr LookCell kLookCells[kLookKinds] = {
    {1, 1, cellWall},      {3, 1, cellFloor}, {5, 1, cellPlayer}, {7, 1, cellClosedDoor},
    {9, 1, cellLevelDoor}, {11, 1, cellExit}, {13, 1, cellFloor},
};
constexpr LookCell kFloorLookalikes[] = {{15, 1, cellOpenDoor}, {17, 1, cellTrigger}};

TMap LookFixture() {
  TMap map;
  for (const LookCell& c : kLookCells) map(c.x, c.y) = c.cell;
  for (const LookCell& c : kFloorLookalikes) map(c.x, c.y) = c.cell;
  return map;
}

// The board as the view draws it into its buffer, and as the widget shows it without and with
// the hint's mark, which is painted over the buffer. On a screen of a fractional pixel ratio the
// widget shows the buffer resampled, so the cells are read from the buffer, and the mark from
// the widget in cells of its own size.
struct PaintedLook {
  QImage board;
  QImage plain;
  QImage marked;
  int side = 0;
  double shownSide = 0;

  static std::vector<QRgb> Pixels(const QImage& image, int first, int last, int top, int bottom) {
    std::vector<QRgb> pixels;
    for (int py = top; py < bottom; ++py) {
      for (int px = first; px < last; ++px) pixels.push_back(image.pixel(px, py) & 0xFFFFFFu);
    }
    return pixels;
  }
  std::vector<QRgb> Cell(int x, int y) const {
    return Pixels(board, x * side, (x + 1) * side, y * side, (y + 1) * side);
  }
  std::vector<QRgb> Shown(const QImage& image, int x, int y) const {
    const auto from = [this](int n) { return int(std::ceil(n * shownSide - 1e-9)); };
    return Pixels(image, from(x), from(x + 1), from(y), from(y + 1));
  }
};

PaintedLook PaintLook(BoardLook look, double scale) {
  BoardView view;
  view.SetScale(scale);
  view.SetLook(look);
  view.resize(AtScale(kBoardPixelWidth, scale), AtScale(kBoardPixelHeight, scale));
  view.ShowBoard(LookFixture());
  PaintedLook painted;
  const auto grab = [&view] { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); };
  painted.plain = grab();
  view.ShowMark({QPoint(kLookCells[kLookMark].x, kLookCells[kLookMark].y)},
                QPoint(kLookCells[kLookPlayer].x, kLookCells[kLookPlayer].y));
  painted.marked = grab();
  painted.board = view.Buffer().convertToFormat(QImage::Format_RGB32);
  painted.side = painted.board.width() / BoardWidth;
  painted.shownSide = double(painted.plain.width()) / BoardWidth;
  return painted;
}

// Each kind as painted: the colour that covers most of its cell, and where that colour is. For
// the mark, among the pixels the mark changed.
struct KindLook {
  QRgb color = 0;
  std::vector<bool> shape;
};

KindLook LookOf(const std::vector<QRgb>& pixels, const std::vector<bool>& counted) {
  std::map<QRgb, int> counts;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (counted[i]) ++counts[pixels[i]];
  }
  KindLook kind;
  if (counts.empty()) return kind;
  kind.color = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                 return a.second < b.second;
               })->first;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    kind.shape.push_back(counted[i] && pixels[i] == kind.color);
  }
  return kind;
}

std::array<KindLook, kLookKinds> KindsOf(const PaintedLook& painted) {
  std::array<KindLook, kLookKinds> kinds;
  for (int k = 0; k < kLookKinds; ++k) {
    const LookCell& c = kLookCells[k];
    if (k == kLookMark) {
      const std::vector<QRgb> pixels = painted.Shown(painted.marked, c.x, c.y);
      const std::vector<QRgb> under = painted.Shown(painted.plain, c.x, c.y);
      std::vector<bool> changed(pixels.size());
      for (std::size_t i = 0; i < pixels.size(); ++i) changed[i] = pixels[i] != under[i];
      kinds[k] = LookOf(pixels, changed);
    } else {
      const std::vector<QRgb> pixels = painted.Cell(c.x, c.y);
      kinds[k] = LookOf(pixels, std::vector<bool>(pixels.size(), true));
    }
  }
  return kinds;
}

struct Closest {
  double distance = 1e9;
  int first = 0;
  int second = 0;
};

Closest ClosestPair(const std::array<KindLook, kLookKinds>& kinds, Vision vision) {
  Closest closest;
  for (int a = 0; a < kLookKinds; ++a) {
    for (int b = a + 1; b < kLookKinds; ++b) {
      const double d = DeltaE76(kinds[a].color, kinds[b].color, vision);
      if (d < closest.distance) closest = {d, a, b};
    }
  }
  return closest;
}

// The colour maths itself: white and black are L* 100 apart in every view, a grey is the
// same grey in every view, and each dichromat confuses what it is known to confuse
// (red with olive without red or green cones, grey floor with olive without blue ones)
// while normal vision keeps them far apart.
TEST(ColorVision, SeesWhatEachVisionIsKnownToSee) {
  for (const Vision vision : {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                              Vision::Tritanopia, Vision::Greyscale}) {
    SCOPED_TRACE(std::string(VisionName(vision)));
    EXPECT_NEAR(DeltaE76(0xFFFFFF, 0x000000, vision), 100.0, 0.01);
    EXPECT_NEAR(DeltaE76(0x808080, 0x808080, Vision::Normal), 0.0, 1e-9);
    const Lab grey = SeenAs(0x808080, vision);
    EXPECT_NEAR(grey.l, SeenAs(0x808080, Vision::Normal).l, 0.01);
    EXPECT_NEAR(grey.a, 0.0, 0.01);
    EXPECT_NEAR(grey.b, 0.0, 0.01);
  }
  const struct {
    std::uint32_t first;
    std::uint32_t second;
    Vision confused;
  } cases[] = {
      {0xFF0000, 0x808000, Vision::Protanopia},
      {0xFF0000, 0x808000, Vision::Deuteranopia},
      {0x808080, 0x808000, Vision::Tritanopia},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(VisionName(c.confused)));
    EXPECT_LT(DeltaE76(c.first, c.second, c.confused), kLeastDistance);
    EXPECT_GT(DeltaE76(c.first, c.second, Vision::Normal), 50.0);
  }
}

// The distances of both looks, printed for docs/colors.md; the safe look's asserted. The
// standard look's own colours are what made the safe look necessary: some of its pairs fall
// below the distance in a dichromat's view.
TEST(BoardLook, SafeLookKeepsEveryPairApartInEveryView) {
  const std::array<KindLook, kLookKinds> standard = KindsOf(PaintLook(BoardLook::Standard, 1));
  const std::array<KindLook, kLookKinds> safe = KindsOf(PaintLook(BoardLook::Safe, 1));
  for (const auto& [name, kinds] : {std::pair{"standard", standard}, std::pair{"safe", safe}}) {
    for (const Vision vision : kDeficientVisions) {
      const Closest c = ClosestPair(kinds, vision);
      std::printf("%-8s %-12s closest: %s / %s, dE76 %.1f\n", name, VisionName(vision).data(),
                  kLookKindNames[c.first], kLookKindNames[c.second], c.distance);
    }
  }
  for (const Vision vision : kDeficientVisions) {
    const double least = vision == Vision::Greyscale ? kLeastGreyDistance : kLeastDistance;
    for (int a = 0; a < kLookKinds; ++a) {
      for (int b = a + 1; b < kLookKinds; ++b) {
        EXPECT_GE(DeltaE76(safe[a].color, safe[b].color, vision), least)
            << kLookKindNames[a] << " / " << kLookKindNames[b] << " in " << VisionName(vision);
      }
    }
  }
  EXPECT_LT(ClosestPair(standard, Vision::Protanopia).distance, kLeastDistance);
}

// At every scale each kind keeps its colour, and no two kinds share a pattern: the places of
// their main colours differ in at least a tenth of the cell. Open doors and trigger cells stay
// exactly floor.
TEST(BoardLook, SafeLookGivesEveryKindAPatternOfItsOwnAtEveryScale) {
  const std::array<KindLook, kLookKinds> atOne = KindsOf(PaintLook(BoardLook::Safe, 1));
  for (const double scale : {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    const PaintedLook painted = PaintLook(BoardLook::Safe, scale);
    ASSERT_EQ(painted.board.width(), painted.side * BoardWidth);
    ASSERT_EQ(painted.board.width(), painted.side * BoardWidth);
    ASSERT_EQ(painted.side,
              int(std::lround(kCellPixels * scale * painted.plain.devicePixelRatio())));
    const std::array<KindLook, kLookKinds> kinds = KindsOf(painted);
    for (int k = 0; k < kLookKinds; ++k) {
      EXPECT_EQ(kinds[k].color, atOne[k].color) << kLookKindNames[k];
    }
    const std::size_t cellPixels = std::size_t(painted.side) * painted.side;
    for (int a = 0; a < kLookKinds; ++a) {
      for (int b = a + 1; b < kLookKinds; ++b) {
        // The mark is read from the widget, whose cells differ in size from the buffer's
        // on a screen of a fractional pixel ratio; it is compared where they are the same.
        if (kinds[a].shape.size() != kinds[b].shape.size()) continue;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < cellPixels; ++i) {
          differing += kinds[a].shape[i] != kinds[b].shape[i];
        }
        EXPECT_GE(differing * 10, cellPixels)
            << kLookKindNames[a] << " and " << kLookKindNames[b] << " share a pattern";
      }
    }
    const LookCell& floor = kLookCells[kLookFloor];
    for (const LookCell& c : kFloorLookalikes) {
      EXPECT_EQ(painted.Cell(c.x, c.y), painted.Cell(floor.x, floor.y)) << "cell code " << c.cell;
    }
  }
}

}  // namespace
}  // namespace quarvent::testing
