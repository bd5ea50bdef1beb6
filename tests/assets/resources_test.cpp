// The pictures built into the program are there without any set-up call, unchanged.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

#include "assets/assets.h"
#include "tests/assets/picture_files.h"

namespace quarvent::picture_files {
namespace {

// Checks that the pictures built into the program can be read through their Qt resource paths and
// match the files in the source tree byte for byte. ReadAll serves both sides, since QFile opens a
// path starting with a colon as a resource. A second test asks the window icon which sizes it
// offers.
TEST(BuiltInPictures, AreTheCommittedFiles) {
  struct Resource {
    const char* resource;
    const char* file;
  };
  // The rows are written out here and not taken from kPictureFiles, so a newly built-in picture
  // needs its own row. Each names its type because the loop cannot deduce one from bare braces.
  for (const Resource r : {Resource{pictures::kResetButton, "assets/reset_button.png"},
                           Resource{pictures::kKey, "assets/key.png"},
                           Resource{pictures::kWinBanner, "assets/win_banner.png"},
                           Resource{pictures::kWinBannerEnglish, "assets/win_banner_en.png"},
                           Resource{pictures::kWinBannerFrench, "assets/win_banner_fr.png"},
                           Resource{pictures::kWinBannerSpanish, "assets/win_banner_es.png"},
                           Resource{pictures::kWinBannerItalian, "assets/win_banner_it.png"},
                           Resource{pictures::kWinBannerPolish, "assets/win_banner_pl.png"},
                           Resource{pictures::kWinBannerChinese, "assets/win_banner_zh_CN.png"},
                           Resource{pictures::kWinBannerRussian, "assets/win_banner_ru.png"},
                           Resource{pictures::kWinBannerPortuguese, "assets/win_banner_pt_BR.png"},
                           Resource{pictures::kWinBannerJapanese, "assets/win_banner_ja.png"},
                           Resource{pictures::kWinBannerKorean, "assets/win_banner_ko.png"},
                           Resource{pictures::kWinBannerDutch, "assets/win_banner_nl.png"},
                           Resource{pictures::kDigit6, "assets/digit_6.bmp"},
                           Resource{pictures::kDigit0, "assets/digit_0.bmp"},
                           Resource{":/pictures/icon_16.png", "assets/icon_16.png"},
                           Resource{":/pictures/icon_32.png", "assets/icon_32.png"},
                           Resource{":/pictures/icon_48.png", "assets/icon_48.png"},
                           Resource{":/pictures/icon_128.png", "assets/icon_128.png"}}) {
    const QByteArray built = ReadAll(QString::fromUtf8(r.resource));
    // Reported apart from the comparison, so that a picture left out of the build is told from one
    // whose bytes differ.
    EXPECT_FALSE(built.isEmpty()) << r.resource << " is not built in";
    EXPECT_TRUE(built == ReadAll(SourcePath(r.file))) << r.resource;
    // Equal bytes do not show that Qt can decode them; loading by resource path does.
    EXPECT_FALSE(QImage(QString::fromUtf8(r.resource)).isNull()) << r.resource;
  }
}

TEST(BuiltInPictures, WindowIconHasEveryDrawnSize) {
  const QList<QSize> sizes = pictures::WindowIcon().availableSizes();
  for (const int size : {16, 32, 48, 128}) {
    // Only the presence of each size is asked for, so an icon that offers further sizes passes
    // too.
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  }
}

}  // namespace
}  // namespace quarvent::picture_files
