// Digit pictures come only from intact bitmap files; anything else is refused without harm.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "pictures/digit_picture.h"
#include "tests/support/bitmap_bytes.h"
#include "tests/support/damaged_files.h"

namespace quarvent::testing {
namespace {

namespace fs = std::filesystem;

// The path starts at the source tree, so the tests find the data folder whatever directory they
// are run from.
fs::path DataFile(const char* name) { return fs::path(QUARVENT_SOURCE_DIR) / "data" / name; }

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // The empty braces make the end-of-stream iterator. The stream buffer is read directly, so no
  // byte is skipped as white space, and a file that cannot be opened gives an empty vector, not an
  // error.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

std::vector<std::uint8_t> PngBytes(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, so it is filled first. One flat colour also lets 6000
  // x 5000 pixels, 120 million bytes in memory, shrink to a far smaller PNG.
  picture.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// A run length encoded bitmap whose few bytes declare a picture of any size.
std::vector<std::uint8_t> RleBitmapDeclaring(std::int32_t width, std::int32_t height) {
  BitmapHeader header;
  header.width = width;
  header.height = height;
  header.compression = 1;
  // Run length data may leave rows out, so a short file does not contradict a huge declared size.
  // The declared width and height themselves have to give such a file away.
  return BitmapBytes(header, {0x00, 0x01});  // end of bitmap at once
}

// Every file damaged in one of these ways is refused, and quickly: a FIFO or a
// huge declared picture must not hold the countdown tick.
std::vector<DamagedFile> DamagedDigitFiles() {
  std::vector<DamagedFile> cases =
      CommonDamage(ReadBytes(DataFile("9.bmp")), kMaxDigitPictureBytes);
  // The inner function holds its own copy of the bytes, because it runs in the test after the
  // locals here are gone.
  const auto write = [](std::vector<std::uint8_t> bytes) {
    return [bytes](const fs::path& p) { WriteBytes(p, bytes); };
  };
  BitmapHeader header;
  // These rows fit the default header. Most cases below pair them with a header changed in one
  // field, so that field alone is the reason for refusal.
  const auto rows = FilledRows8(header, 1);
  BitmapHeader upsideDown = header;
  upsideDown.height = -header.height;
  BitmapHeader wide = header;
  wide.width = kMaxDigitPictureSide + 1;
  BitmapHeader flat = header;
  flat.height = 0;
  BitmapHeader oddDepth = header;
  oddDepth.bitsPerPixel = 7;
  BitmapHeader jpegInside = header;
  jpegInside.compression = 4;
  auto cutRows = BitmapBytes(header, rows);
  // A row is 14 pixels padded to 16 bytes, so the missing byte is only padding. The file must
  // still be refused: uncompressed rows have to be complete.
  cutRows.resize(cutRows.size() - 1);  // the last row one byte short
  // The extreme sizes aim at the arithmetic: 0x7fffffff squared is close to 2^62, and -2^31 has no
  // positive counterpart in 32 bits. The too wide bitmap gets rows of its own width, so it is
  // complete and only its size is wrong.
  cases.insert(
      cases.end(),
      {
          {"a PNG named .bmp", write(PngBytes(14, 28))},
          {"a large PNG named .bmp", write(PngBytes(6000, 5000))},
          {"6000 x 5000 declared in a few bytes", write(RleBitmapDeclaring(6000, 5000))},
          {"more than 2^31 pixels declared", write(RleBitmapDeclaring(0x7fffffff, 0x7fffffff))},
          {"height -2^31 declared", write(RleBitmapDeclaring(14, INT32_MIN))},
          {"one column wider than allowed", write(BitmapBytes(wide, FilledRows8(wide, 1)))},
          {"no rows", write(BitmapBytes(flat, {}))},
          {"7 bits per pixel", write(BitmapBytes(oddDepth, rows))},
          {"JPEG compression inside", write(BitmapBytes(jpegInside, rows))},
          {"the last row cut short", write(cutRows)},
          {"stored top down and cut short", write([&] {
             // Twenty bytes are more than one 16-byte row: the last stored row goes, and four
             // bytes of the row before it, two of them pixels.
             auto bytes = BitmapBytes(upsideDown, rows);
             bytes.resize(bytes.size() - 20);
             return bytes;
           }())},
          {"only the file header", write({'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      });
  return cases;
}

TEST(DigitPicture, LoadsTheGameDigitsAsOpaqueRgb) {
  for (char digit = '0'; digit <= '9'; ++digit) {
    const std::string name = std::string(1, digit) + ".bmp";
    SCOPED_TRACE(name);
    const auto picture = LoadDigitPicture(DataFile(name.c_str()));
    // The lines below dereference the result, so a missing picture has to end the test here.
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->format(), QImage::Format_RGB32);
    // Qt's own reader serves as the reference. Its result is converted because images in different
    // formats do not compare equal.
    const QImage expected = QImage(QString::fromStdString(DataFile(name.c_str()).string()))
                                .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(*picture, expected);
  }
}

TEST(DigitPicture, RefusesDamagedFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  int index = 0;
  for (const DamagedFile& damage : DamagedDigitFiles()) {
    SCOPED_TRACE(damage.what);
    // A fresh number for each case keeps one case from writing into what an earlier one left,
    // which may not be a regular file. The common .bmp ending means the name never hints at the
    // damage.
    const fs::path path = fs::path(dir.path().toStdString()) / (std::to_string(index++) + ".bmp");
    damage.make(path);
    EXPECT_FALSE(LoadDigitPicture(path).has_value());
  }
}

TEST(DigitPicture, ShowsPixelValuesBeyondTheColourTableAsBlack) {
  // Four colours, but every pixel names colour 200.
  BitmapHeader header;
  // The table has entries 0 to 3, so 200 points past its end. Such a picture is accepted, not
  // refused, and the lookup must not read beyond the table.
  const auto picture = DecodeDigitPicture(BitmapBytes(header, FilledRows8(header, 200)));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->format(), QImage::Format_RGB32);
  for (int y = 0; y < picture->height(); ++y) {
    for (int x = 0; x < picture->width(); ++x) {
      // Both sides carry full alpha: qRgb sets it to 255, and pixel() reports an RGB32 pixel as
      // opaque.
      ASSERT_EQ(picture->pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
    }
  }
}

TEST(DigitPicture, ShowsRowsThatARunLengthFileLeavesOutAsBlack) {
  // Two rows of colour 3 (the bottom ones: rows are stored bottom up), then the
  // data simply ends, without an end-of-bitmap mark.
  BitmapHeader header;
  header.compression = 1;
  std::vector<std::uint8_t> runs;
  // The pair 14, 3 is a run of fourteen pixels of colour 3, a full row, and 0, 0 ends the row.
  for (int row = 0; row < 2; ++row) runs.insert(runs.end(), {14, 3, 0x00, 0x00});
  const auto picture = DecodeDigitPicture(BitmapBytes(header, runs));
  ASSERT_TRUE(picture.has_value());
  // This has to match entry 3 of the colour table that BitmapBytes writes.
  const QRgb colour3 = qRgb(0x40, 0xC8, 0x18);
  for (int y = 0; y < picture->height(); ++y) {
    // With 28 rows, y = 26 and y = 27 are the two that were stored; the 26 above them were left
    // out.
    const QRgb expected = y >= picture->height() - 2 ? colour3 : qRgb(0, 0, 0);
    for (int x = 0; x < picture->width(); ++x) {
      ASSERT_EQ(picture->pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST(DigitPicture, ReadsTopDownBitmapsTheRightWayUp) {
  BitmapHeader header;
  const std::size_t rowBytes = 16;  // 14 pixels padded to 4 bytes
  std::vector<std::uint8_t> bottomUp = FilledRows8(header, 0);
  for (std::size_t row = 0; row < 28; ++row) {
    // The pattern must not be the same upside down, or a flipped picture would pass. Stored row 0
    // gets colour 3 and row 27 gets colour 0. Only the 14 pixels are set, not the two padding
    // bytes.
    std::fill_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), 14,
                static_cast<std::uint8_t>(row % 7 == 0 ? 3 : row % 3));
  }
  std::vector<std::uint8_t> topDown;
  // The test lowers row before the body runs, so the body sees 27 down to 0 and the unsigned
  // counter is never used after wrapping. Whole rows move, padding included.
  for (std::size_t row = 28; row-- > 0;) {
    topDown.insert(topDown.end(), bottomUp.begin() + static_cast<std::ptrdiff_t>(row * rowBytes),
                   bottomUp.begin() + static_cast<std::ptrdiff_t>((row + 1) * rowBytes));
  }
  BitmapHeader topDownHeader = header;
  topDownHeader.height = -header.height;

  const auto expected = DecodeDigitPicture(BitmapBytes(header, bottomUp));
  const auto picture = DecodeDigitPicture(BitmapBytes(topDownHeader, topDown));
  ASSERT_TRUE(expected.has_value());
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(*picture, *expected);
  // The top and bottom rows must differ in the result too, since the comparison above would prove
  // nothing about direction if all rows looked alike.
  EXPECT_NE(picture->pixel(0, 0), picture->pixel(0, 27));
}

TEST(DigitPicture, AcceptsEveryUsualBitmapLayout) {
  // Qt's own writer makes the layouts a drawing program would.
  struct Layout {
    const char* what;
    // This is the format handed to Qt's writer, while the label only names the case in a failure
    // message.
    QImage::Format format;
  };
  for (const Layout layout :
       {Layout{"1 bit", QImage::Format_Mono},
        Layout{"8 bits with a palette", QImage::Format_Indexed8},
        Layout{"24 bits", QImage::Format_RGB888}, Layout{"32 bits", QImage::Format_RGB32}}) {
    SCOPED_TRACE(layout.what);
    QImage drawn(14, 28, QImage::Format_RGB32);
    drawn.fill(Qt::black);
    // Pure black and white survive conversion to each of these formats, even one bit, so the
    // decoded picture can be compared exactly with the drawing.
    for (int y = 4; y < 24; ++y) drawn.setPixel(7, y, qRgb(255, 255, 255));
    const QImage stored = drawn.convertToFormat(layout.format);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failure in Qt's writer stops the test here and is not mistaken for a decoding error.
    ASSERT_TRUE(stored.save(&buffer, "BMP"));
    // The span only views the bytes, so the array has to stay alive and unchanged during the call.
    const auto picture =
        DecodeDigitPicture(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                     static_cast<std::size_t>(bytes.size())));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(*picture, drawn);
  }
}

}  // namespace
}  // namespace quarvent::testing
