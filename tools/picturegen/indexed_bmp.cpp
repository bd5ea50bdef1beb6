// Writes the BMP headers, palette and rows by hand, so the file is always 8 bits per pixel.
#include "indexed_bmp.h"

#include <QtEndian>
#include <cstdint>

namespace quarvent::picturegen {
namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPixelsPerMetre = 2835;  // 72 dots per inch

void Append16(QByteArray& out, std::uint16_t value) {
  char bytes[2];
  qToLittleEndian(value, bytes);
  out.append(bytes, 2);
}

void Append32(QByteArray& out, std::uint32_t value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

}  // namespace

QByteArray EncodeIndexedBmp(const QImage& image) {
  Q_ASSERT(image.format() == QImage::Format_Indexed8);
  const int width = image.width();
  const int height = image.height();
  const int colours = static_cast<int>(image.colorTable().size());
  const int rowSize = (width + 3) / 4 * 4;  // rows are padded to whole 32-bit words
  const int pixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * colours;
  const int fileSize = pixelOffset + rowSize * height;

  QByteArray out;
  out.reserve(fileSize);
  out.append("BM", 2);
  Append32(out, fileSize);
  Append32(out, 0);  // two reserved 16-bit fields
  Append32(out, pixelOffset);

  Append32(out, kInfoHeaderSize);
  Append32(out, width);
  Append32(out, height);  // positive height: the bottom row comes first
  Append16(out, 1);       // colour planes
  Append16(out, 8);       // bits per pixel
  Append32(out, 0);       // BI_RGB, no compression
  Append32(out, rowSize * height);
  Append32(out, kPixelsPerMetre);
  Append32(out, kPixelsPerMetre);
  Append32(out, colours);
  Append32(out, colours);

  for (const QRgb colour : image.colorTable()) {
    out.append(static_cast<char>(qBlue(colour)));
    out.append(static_cast<char>(qGreen(colour)));
    out.append(static_cast<char>(qRed(colour)));
    out.append('\0');
  }
  for (int y = height - 1; y >= 0; --y) {
    out.append(reinterpret_cast<const char*>(image.constScanLine(y)), width);
    out.append(rowSize - width, '\0');
  }
  return out;
}

}  // namespace quarvent::picturegen
