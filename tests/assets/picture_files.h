// The picture files the generator writes and what each must be.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <array>

namespace quarvent::picture_files {

// Lists the picture files in one table, each row giving a path, a pixel size and a kind, so that
// tests can walk the rows rather than name files themselves. The kind decides how a picture is
// compared and which format checks it must pass. Paths are relative, so one row can name both the
// committed file, through SourcePath, and a fresh copy in another folder. ReadAll then gives the
// bytes of either.
enum class PictureKind {
  TransparentPng,  // 32-bit with alpha, clear around the drawing
  OpaquePng,       // 32-bit with alpha channel, but covered all over
  PaletteBmp,      // 8 bits per pixel with a colour table
};

struct PictureFile {
  const char* path;  // relative to the source tree
  int width;
  int height;
  PictureKind kind;
};

// The length is written out: a 33rd row does not compile until the 32 is raised, and a removed row
// needs it lowered, or the array ends in an entry whose path is null.
inline constexpr std::array<PictureFile, 32> kPictureFiles = {{
    {"assets/reset_button.png", 247, 228, PictureKind::TransparentPng},
    {"assets/key.png", 168, 75, PictureKind::TransparentPng},
    {"assets/win_banner.png", 490, 178, PictureKind::OpaquePng},
    {"assets/win_banner_en.png", 490, 178, PictureKind::OpaquePng},
    {"assets/win_banner_fr.png", 490, 178, PictureKind::OpaquePng},
    {"assets/win_banner_es.png", 490, 178, PictureKind::OpaquePng},
    {"assets/win_banner_it.png", 490, 178, PictureKind::OpaquePng},
    {"assets/win_banner_pl.png", 490, 178, PictureKind::OpaquePng},
    {"assets/win_banner_zh_CN.png", 490, 178, PictureKind::OpaquePng},
    {"assets/win_banner_ru.png", 490, 178, PictureKind::OpaquePng},
    {"assets/win_banner_pt_BR.png", 490, 178, PictureKind::OpaquePng},
    {"assets/win_banner_ja.png", 490, 178, PictureKind::OpaquePng},
    {"assets/win_banner_ko.png", 490, 178, PictureKind::OpaquePng},
    {"assets/win_banner_nl.png", 490, 178, PictureKind::OpaquePng},
    {"assets/icon_16.png", 16, 16, PictureKind::TransparentPng},
    {"assets/icon_32.png", 32, 32, PictureKind::TransparentPng},
    {"assets/icon_48.png", 48, 48, PictureKind::TransparentPng},
    {"assets/icon_64.png", 64, 64, PictureKind::TransparentPng},
    {"assets/icon_128.png", 128, 128, PictureKind::TransparentPng},
    {"assets/icon_256.png", 256, 256, PictureKind::TransparentPng},
    {"assets/digit_6.bmp", 14, 28, PictureKind::PaletteBmp},
    {"assets/digit_0.bmp", 14, 28, PictureKind::PaletteBmp},
    {"data/0.bmp", 14, 28, PictureKind::PaletteBmp},
    {"data/1.bmp", 14, 28, PictureKind::PaletteBmp},
    {"data/2.bmp", 14, 28, PictureKind::PaletteBmp},
    {"data/3.bmp", 14, 28, PictureKind::PaletteBmp},
    {"data/4.bmp", 14, 28, PictureKind::PaletteBmp},
    {"data/5.bmp", 14, 28, PictureKind::PaletteBmp},
    {"data/6.bmp", 14, 28, PictureKind::PaletteBmp},
    {"data/7.bmp", 14, 28, PictureKind::PaletteBmp},
    {"data/8.bmp", 14, 28, PictureKind::PaletteBmp},
    {"data/9.bmp", 14, 28, PictureKind::PaletteBmp},
}};

// QUARVENT_SOURCE_DIR must be a string literal, because it is joined to the slash at compile time.
inline QString SourcePath(const char* relative) {
  return QStringLiteral(QUARVENT_SOURCE_DIR "/") + QString::fromUtf8(relative);
}

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives the same empty array as a file of zero bytes, so a caller
  // that needs the file to exist checks for emptiness.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace quarvent::picture_files
