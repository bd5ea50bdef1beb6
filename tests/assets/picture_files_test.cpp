// The committed pictures have their sizes and formats, and the generator draws them again exactly.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

#include "tests/assets/picture_files.h"

namespace quarvent::picture_files {
namespace {

// Runs the picture generator once into a temporary folder and compares what it wrote with the
// table and with the committed files. The suite's set-up leaves the folder and the exit code in
// static members; the tests that use them first require exit code 0, then read through OutputPath.
// Palette pictures are compared byte for byte, the others pixel by pixel with a small tolerance.
// The CommittedPictures tests need no generator run and look only at the source tree: sizes,
// formats and the ten digits.
class GeneratedPictures : public ::testing::Test {
 protected:
  // The generator runs once for all tests of this suite.
  static void SetUpTestSuite() {
    output_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(output_->isValid());
    QProcess generator;
    // Forwarding lets the generator's own messages appear in the test output, where they explain a
    // failed run.
    generator.setProcessChannelMode(QProcess::ForwardedChannels);
    generator.start(QStringLiteral(QUARVENT_PICTUREGEN), {output_->path()});
    // A timeout of -1 waits as long as the drawing takes. The result is false if the generator
    // could not be started, and exitCode_ then keeps its initial -1.
    ASSERT_TRUE(generator.waitForFinished(-1));
    // After a crash exitCode() means nothing, so a crash is recorded as -1 and cannot pass for
    // success.
    exitCode_ = generator.exitStatus() == QProcess::NormalExit ? generator.exitCode() : -1;
  }
  // Destroying the QTemporaryDir deletes the folder with all its pictures, so OutputPath may be
  // used only between set-up and tear-down.
  static void TearDownTestSuite() { output_.reset(); }

  static QString OutputPath(const char* relative) {
    return output_->filePath(QString::fromUtf8(relative));
  }

  static std::unique_ptr<QTemporaryDir> output_;
  static int exitCode_;
};

std::unique_ptr<QTemporaryDir> GeneratedPictures::output_;
int GeneratedPictures::exitCode_ = -1;

TEST_F(GeneratedPictures, WritesExactlyTheKnownFiles) {
  ASSERT_EQ(exitCode_, 0);
  std::set<QString> written;
  QDirIterator files(output_->path(), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) written.insert(QDir(output_->path()).relativeFilePath(files.next()));
  std::set<QString> known;
  for (const PictureFile& picture : kPictureFiles) known.insert(QString::fromUtf8(picture.path));
  // Comparing whole sets catches both directions: a listed file that was not written and a written
  // file that is not listed.
  EXPECT_EQ(written, known);
}

// Antialiased drawing rounds differently on processors with other vector
// units (Qt picks its blending code at run time), so drawn pictures may differ
// by one level in a few pixels; any real change to a drawing moves far more.
constexpr int kRoundingLevels = 2;

// The largest difference of any channel of any pixel, or -1 if the sizes differ.
int LargestPixelDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  // Both pictures go to one format first, so that a difference in storage does not count as a
  // difference in colour.
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  int largest = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int column = 0; column < x.width(); ++column) {
      const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
      // Channels are compared one by one, not summed. If two pixels differ by 2 in red and 1 in
      // green, the result is 2, which kRoundingLevels still allows; a single channel that is off
      // by 3 fails.
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  return largest;
}

TEST_F(GeneratedPictures, AreTheCommittedFiles) {
  ASSERT_EQ(exitCode_, 0);
  for (const PictureFile& picture : kPictureFiles) {
    SCOPED_TRACE(picture.path);
    const QByteArray committed = ReadAll(SourcePath(picture.path));
    ASSERT_FALSE(committed.isEmpty()) << picture.path << " is missing";
    const QByteArray drawn = ReadAll(OutputPath(picture.path));
    const char* advice =
        " differs from what the generator draws now; rewrite the pictures with "
        "`cmake --build <build folder> --target draw_pictures` and review them";
    if (picture.kind == PictureKind::PaletteBmp) {
      // Digits are drawn without antialiasing: byte for byte the same everywhere.
      EXPECT_TRUE(drawn == committed) << picture.path << advice;
      continue;
    }
    const int difference =
        LargestPixelDifference(QImage::fromData(drawn), QImage::fromData(committed));
    // The size check has to stand beside the next one: the -1 for different sizes would pass the
    // upper limit.
    EXPECT_GE(difference, 0) << picture.path << " has another size";
    EXPECT_LE(difference, kRoundingLevels) << picture.path << advice;
  }
}

// Reads a little-endian field of a BMP header.
template <typename T>
T BmpField(const QByteArray& file, int offset) {
  // The width of T sets how many bytes are read, and the offset need not be aligned. Nothing is
  // checked against the end of the file, so the caller makes sure it is long enough.
  return qFromLittleEndian<T>(file.constData() + offset);
}

TEST(CommittedPictures, HaveTheirSizesAndFormats) {
  for (const PictureFile& picture : kPictureFiles) {
    SCOPED_TRACE(picture.path);
    const QByteArray bytes = ReadAll(SourcePath(picture.path));
    const QImage image = QImage::fromData(bytes);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
    const QPoint corner(0, 0), middle(picture.width / 2, picture.height / 2);
    switch (picture.kind) {
      case PictureKind::TransparentPng:
      case PictureKind::OpaquePng:
        EXPECT_TRUE(bytes.startsWith("\x89PNG"));
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        EXPECT_EQ(image.pixelColor(middle).alpha(), 255);
        // The corner tells the two PNG kinds apart: alpha 255 where the drawing covers everything,
        // 0 where it leaves the edge clear. The middle is opaque in both.
        EXPECT_EQ(image.pixelColor(corner).alpha(),
                  picture.kind == PictureKind::OpaquePng ? 255 : 0);
        break;
      case PictureKind::PaletteBmp:
        // This must come before the header fields are read: the later of the two, four bytes at
        // offset 30, ends at byte 34.
        ASSERT_GE(bytes.size(), 54);
        EXPECT_TRUE(bytes.startsWith("BM"));
        EXPECT_EQ(BmpField<quint16>(bytes, 28), 8) << "bits per pixel";
        EXPECT_EQ(BmpField<quint32>(bytes, 30), 0u) << "compression";
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_LE(image.colorCount(), 256);
        EXPECT_EQ(image.pixelColor(corner), QColor(Qt::black)) << "the panel behind the digit";
        break;
    }
  }
}

TEST(CommittedPictures, ShowTenDifferentDigits) {
  std::set<QByteArray> pixels;
  for (int digit = 0; digit <= 9; ++digit) {
    const QImage image(SourcePath(QStringLiteral("data/%1.bmp").arg(digit).toUtf8().constData()));
    ASSERT_FALSE(image.isNull()) << digit;
    // Palette indices alone could differ between two files that look the same, so the digits are
    // compared by their colours.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // This constructor copies the bytes, which the set needs because rgb is gone at the end of
    // each pass.
    pixels.insert(QByteArray(reinterpret_cast<const char*>(rgb.constBits()),
                             static_cast<int>(rgb.sizeInBytes())));
  }
  // Equal pictures fall together in the set, so two digits that look alike would leave 9 entries.
  EXPECT_EQ(pixels.size(), 10u);
}

TEST(CommittedPictures, BuiltInDigitsAreTheCountdownDigits) {
  // The digits 6 and 0 are stored under both assets and data; redrawing one copy without the other
  // fails here.
  EXPECT_EQ(ReadAll(SourcePath("assets/digit_6.bmp")), ReadAll(SourcePath("data/6.bmp")));
  EXPECT_EQ(ReadAll(SourcePath("assets/digit_0.bmp")), ReadAll(SourcePath("data/0.bmp")));
}

}  // namespace
}  // namespace quarvent::picture_files
