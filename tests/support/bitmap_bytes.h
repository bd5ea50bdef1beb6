// Windows bitmap files written on the spot, also ones whose header lies.
#pragma once

#include <cstdint>
#include <vector>

namespace quarvent::testing {

struct BitmapSpec {
  std::int32_t width = 14;
  std::int32_t height = 28;
  std::uint16_t bitsPerPixel = 8;
  std::uint32_t compression = 0;  // 0 none, 1 RLE8, 2 RLE4
  std::vector<std::uint32_t> palette = {0x000000, 0x0A0430, 0x2C1000, 0x40C818};  // 0xRRGGBB
};

inline void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A bitmap with a BITMAPINFOHEADER and `pixels` as its pixel data, taken as given.
inline std::vector<std::uint8_t> BitmapBytes(const BitmapSpec& spec,
                                             const std::vector<std::uint8_t>& pixels) {
  const std::uint32_t paletteBytes = static_cast<std::uint32_t>(spec.palette.size()) * 4;
  const std::uint32_t offset = 14 + 40 + paletteBytes;
  std::vector<std::uint8_t> out = {'B', 'M'};
  PutLe(out, offset + static_cast<std::uint32_t>(pixels.size()), 4);
  PutLe(out, 0, 4);
  PutLe(out, offset, 4);
  PutLe(out, 40, 4);
  PutLe(out, static_cast<std::uint32_t>(spec.width), 4);
  PutLe(out, static_cast<std::uint32_t>(spec.height), 4);
  PutLe(out, 1, 2);
  PutLe(out, spec.bitsPerPixel, 2);
  PutLe(out, spec.compression, 4);
  PutLe(out, static_cast<std::uint32_t>(pixels.size()), 4);
  PutLe(out, 2835, 4);
  PutLe(out, 2835, 4);
  PutLe(out, static_cast<std::uint32_t>(spec.palette.size()), 4);
  PutLe(out, 0, 4);
  for (const std::uint32_t rgb : spec.palette) PutLe(out, rgb, 4);  // stored as B, G, R, 0
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

// Uncompressed 8-bit rows, each pixel `value`, with rows padded to 4 bytes.
inline std::vector<std::uint8_t> FilledRows8(const BitmapSpec& spec, std::uint8_t value) {
  const std::size_t row = (static_cast<std::size_t>(spec.width) + 3) / 4 * 4;
  std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(spec.height), 0);
  for (std::size_t y = 0; y < static_cast<std::size_t>(spec.height); ++y) {
    for (std::size_t x = 0; x < static_cast<std::size_t>(spec.width); ++x)
      pixels[y * row + x] = value;
  }
  return pixels;
}

}  // namespace quarvent::testing
