// Checks a bitmap's header before Qt decodes it, and hands back only well-defined pixels.
#include "pictures/digit_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QList>
#include <algorithm>
#include <vector>

#include "files/little_endian.h"
#include "files/regular_file.h"

namespace quarvent {
namespace {

// The allocation limit handed to Qt's reader, in MiB: a second fence behind the
// dimension check, for whatever the header check might let through.
constexpr int kDecoderAllocationLimitMiB = 16;

// BITMAPFILEHEADER is 14 bytes; the info header that follows starts with its own size.
constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;  // OS/2 1.x BITMAPCOREHEADER

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

struct BitmapHeader {
  std::int64_t width = 0;
  std::int64_t height = 0;  // rows, whichever way they are stored
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = kRgb;
  bool topDown = false;  // rows stored from the top (a negative height in the file)
  std::uint64_t pixelOffset = 0;
  std::uint64_t rowBytes = 0;  // of uncompressed rows
};

// What the header declares, or nothing when it is no bitmap the game should
// decode: another format under a ".bmp" name, unusual dimensions, or pixel rows
// that the file is too short to hold.
std::optional<BitmapHeader> ReadHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kFileHeaderBytes + 4 || bytes[0] != 'B' || bytes[1] != 'M') return {};
  const std::uint64_t pixelOffset = Le32(bytes, 10);
  const std::uint32_t infoBytes = Le32(bytes, 14);
  if (bytes.size() < kFileHeaderBytes + infoBytes) return {};

  BitmapHeader header;
  if (infoBytes == kCoreHeaderBytes) {
    header.width = Le16(bytes, 18);
    header.height = Le16(bytes, 20);
    header.bitsPerPixel = Le16(bytes, 24);
  } else if (infoBytes >= 40 && infoBytes <= 124) {
    header.width = static_cast<std::int32_t>(Le32(bytes, 18));
    // Negative for rows stored top to bottom.
    const std::int64_t height = static_cast<std::int32_t>(Le32(bytes, 22));
    header.topDown = height < 0;
    header.height = header.topDown ? -height : height;
    header.bitsPerPixel = Le16(bytes, 28);
    header.compression = Le32(bytes, 30);
  } else {
    return {};
  }

  if (header.width < 1 || header.height < 1 || header.width > kMaxDigitPictureSide ||
      header.height > kMaxDigitPictureSide) {
    return {};
  }
  switch (header.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      break;
    default:
      return {};
  }
  const bool known = header.compression == kRgb ||
                     (header.compression == kRle8 && header.bitsPerPixel == 8) ||
                     (header.compression == kRle4 && header.bitsPerPixel == 4) ||
                     (header.compression == kBitFields &&
                      (header.bitsPerPixel == 16 || header.bitsPerPixel == 32));
  // Run length encoding goes bottom up only.
  if (!known || (header.topDown && (header.compression == kRle8 || header.compression == kRle4))) {
    return {};
  }

  // Uncompressed rows have a fixed size, so a file cut short shows here. (Run
  // length encoded rows do not; what such a file leaves out stays black below.)
  header.pixelOffset = pixelOffset;
  if (header.compression == kRgb || header.compression == kBitFields) {
    header.rowBytes =
        (static_cast<std::uint64_t>(header.width) * header.bitsPerPixel + 31) / 32 * 4;
    if (pixelOffset < kFileHeaderBytes + infoBytes ||
        pixelOffset + header.rowBytes * static_cast<std::uint64_t>(header.height) > bytes.size()) {
      return {};
    }
  }
  return header;
}

// Indexed pictures may hold pixel values beyond their colour table; those
// values show as black rather than reading past the table.
void CompleteColorTable(QImage& picture) {
  if (picture.depth() > 8) return;
  QList<QRgb> table = picture.colorTable();
  const qsizetype entries = qsizetype{1} << picture.depth();
  if (table.size() >= entries) return;
  table.resize(entries, qRgb(0, 0, 0));
  picture.setColorTable(table);
}

// The same bitmap stored bottom up, as most are: Qt decodes a top-down one into a
// picture of its own instead of the cleared one handed to it.
std::vector<std::uint8_t> BottomUp(std::span<const std::uint8_t> bytes,
                                   const BitmapHeader& header) {
  std::vector<std::uint8_t> flipped(bytes.begin(), bytes.end());
  const auto height = static_cast<std::uint32_t>(header.height);
  for (int i = 0; i < 4; ++i) flipped[22 + i] = static_cast<std::uint8_t>(height >> (8 * i));
  const auto rows = flipped.begin() + static_cast<std::ptrdiff_t>(header.pixelOffset);
  const auto rowBytes = static_cast<std::ptrdiff_t>(header.rowBytes);
  for (std::int64_t top = 0, bottom = header.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(rows + top * rowBytes, rows + (top + 1) * rowBytes, rows + bottom * rowBytes);
  }
  return flipped;
}

}  // namespace

std::optional<QImage> DecodeDigitPicture(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxDigitPictureBytes) return std::nullopt;
  const auto header = ReadHeader(bytes);
  if (!header) return std::nullopt;
  if (header->topDown) return DecodeDigitPicture(BottomUp(bytes, *header));

  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer device(&data);
  if (!device.open(QIODevice::ReadOnly)) return std::nullopt;
  // Only Qt's bitmap decoder: a PNG or JPEG renamed to ".bmp" is not a digit picture.
  QImageReader reader(&device, "bmp");
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  reader.setAllocationLimit(kDecoderAllocationLimitMiB);
  const QSize size(static_cast<int>(header->width), static_cast<int>(header->height));
  if (reader.size() != size) return std::nullopt;

  // The decoder fills a picture of the right size and format in place. Handed a
  // cleared one, whatever rows a damaged file leaves out stay black instead of
  // showing whatever the memory held before.
  QImage picture(size, reader.imageFormat());
  if (picture.isNull()) return std::nullopt;
  picture.fill(0);
  const uchar* const cleared = picture.constBits();
  if (!reader.read(&picture) || picture.size() != size || picture.constBits() != cleared) {
    return std::nullopt;
  }
  CompleteColorTable(picture);
  QImage converted = picture.convertToFormat(QImage::Format_RGB32);
  if (converted.isNull()) return std::nullopt;
  return converted;
}

std::optional<QImage> LoadDigitPicture(const std::filesystem::path& path) {
  const auto bytes = ReadRegularFile(path, kMaxDigitPictureBytes);
  if (!bytes) return std::nullopt;
  return DecodeDigitPicture(*bytes);
}

}  // namespace quarvent
