// Windows bitmap files written on the spot, also ones whose header lies.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/little_endian_writer.h"

namespace quarvent::testing {

// The header fields of a bitmap file that the tests vary; the defaults describe the game's
// 14 x 28 digit pictures with a four-colour palette.
struct BitmapHeader {
  std::int32_t width = 14;
  std::int32_t height = 28;
  std::uint16_t bitsPerPixel = 8;
  std::uint32_t compression = 0;  // 0 none, 1 RLE8, 2 RLE4
  std::vector<std::uint32_t> palette = {0x000000, 0x0A0430, 0x2C1000, 0x40C818};  // 0xRRGGBB
};

// A bitmap with a BITMAPINFOHEADER and `pixels` as its pixel data, taken as given.
inline std::vector<std::uint8_t> BitmapBytes(const BitmapHeader& header,
                                             const std::vector<std::uint8_t>& pixels) {
  const std::uint32_t paletteBytes = static_cast<std::uint32_t>(header.palette.size()) * 4;
  const std::uint32_t offset = 14 + 40 + paletteBytes;
  std::vector<std::uint8_t> out = {'B', 'M'};
  PutLittleEndian(out, offset + static_cast<std::uint32_t>(pixels.size()), 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, offset, 4);
  PutLittleEndian(out, 40, 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(header.width), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(header.height), 4);
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, header.bitsPerPixel, 2);
  PutLittleEndian(out, header.compression, 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(pixels.size()), 4);
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(header.palette.size()), 4);
  PutLittleEndian(out, 0, 4);
  for (const std::uint32_t rgb : header.palette)
    PutLittleEndian(out, rgb, 4);  // stored as B, G, R, 0
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

// Uncompressed 8-bit rows, each pixel `value`, with rows padded to 4 bytes.
inline std::vector<std::uint8_t> FilledRows8(const BitmapHeader& header, std::uint8_t value) {
  const std::size_t row = (static_cast<std::size_t>(header.width) + 3) / 4 * 4;
  std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(header.height), 0);
  for (std::size_t y = 0; y < static_cast<std::size_t>(header.height); ++y) {
    for (std::size_t x = 0; x < static_cast<std::size_t>(header.width); ++x)
      pixels[y * row + x] = value;
  }
  return pixels;
}

}  // namespace quarvent::testing
