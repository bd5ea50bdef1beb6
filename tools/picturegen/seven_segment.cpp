// The countdown digits: dim red seven-segment digits whose unlit segments glimmer faintly.
#include <QRect>
#include <array>

#include "pictures.h"

namespace quarvent::picturegen {
namespace {

enum Colour : uchar { kBlack, kUnlit, kLit, kLitCore };

// Segments a to g clockwise from the top, g in the middle; two pixels thick, with a gap
// at every corner so each segment stands on its own as on a real display.
constexpr std::array<QRect, 7> kSegments = {
    QRect(3, 1, 8, 2),     // a: top
    QRect(11, 3, 2, 10),   // b: upper right
    QRect(11, 15, 2, 10),  // c: lower right
    QRect(3, 25, 8, 2),    // d: bottom
    QRect(1, 15, 2, 10),   // e: lower left
    QRect(1, 3, 2, 10),    // f: upper left
    QRect(3, 13, 8, 2),    // g: middle
};

// Bit n set: segment n (a = bit 0) is lit.
constexpr std::array<int, 10> kLitSegments = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

}  // namespace

QImage DrawSevenSegmentDigit(int digit) {
  QImage image(14, 28, QImage::Format_Indexed8);
  image.setColorTable(
      {qRgb(0, 0, 0), qRgb(0x30, 0x0a, 0x04), qRgb(0xa8, 0x2c, 0x10), qRgb(0xc8, 0x40, 0x18)});
  image.fill(kBlack);
  for (int segment = 0; segment < 7; ++segment) {
    const bool lit = (kLitSegments.at(digit) >> segment & 1) != 0;
    const QRect& area = kSegments[segment];
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        // The first row or column of a lit segment glows a little brighter.
        const bool core = area.width() > area.height() ? y == area.top() : x == area.left();
        image.setPixel(x, y, lit ? (core ? kLitCore : kLit) : kUnlit);
      }
    }
  }
  return image;
}

}  // namespace quarvent::picturegen
