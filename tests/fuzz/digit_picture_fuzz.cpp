// Fuzz target: any bytes as a digit picture file, decoded and then drawn as the
// countdown panel draws it.
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "pictures/digit_picture.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvent;
  const auto picture = DecodeDigitPicture(std::span<const std::uint8_t>(data, size));
  if (!picture) return 0;
  Require(picture->format() == QImage::Format_RGB32);
  Require(picture->width() >= 1 && picture->width() <= kMaxDigitPictureSide);
  Require(picture->height() >= 1 && picture->height() <= kMaxDigitPictureSide);
  // Every pixel is read here, in instrumented code, so memory the picture does
  // not own would show; then it is stretched over Image1's 23 x 45 pixels.
  std::uint32_t mixed = 0;
  for (int y = 0; y < picture->height(); ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(picture->constScanLine(y));
    for (int x = 0; x < picture->width(); ++x) mixed ^= line[x];
  }
  QImage panel(23, 45, QImage::Format_RGB32);
  panel.fill(mixed);
  QPainter painter(&panel);
  painter.drawImage(panel.rect(), *picture);
  return 0;
}
