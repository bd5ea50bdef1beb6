// Draws every picture of the game and writes it below the given folder (assets/ and data/).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <exception>
#include <utility>

#include "indexed_bmp.h"
#include "pictures.h"

namespace quarvent::picturegen {
namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

bool WritePng(const QString& path, const QImage& image) {
  // Straight (not premultiplied) alpha is what PNG stores.
  QImageWriter writer(path, "png");
  if (writer.write(image.convertToFormat(QImage::Format_ARGB32))) return true;
  std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
  return false;
}

bool WriteAll(const QDir& root) {
  if (!root.mkpath(QStringLiteral("assets")) || !root.mkpath(QStringLiteral("data"))) {
    std::fprintf(stderr, "cannot create folders below %s\n", qPrintable(root.path()));
    return false;
  }
  const QDir assets(root.filePath(QStringLiteral("assets")));
  const QDir data(root.filePath(QStringLiteral("data")));
  bool ok = WritePng(assets.filePath(QStringLiteral("reset_button.png")), DrawResetButton());
  ok = WritePng(assets.filePath(QStringLiteral("key.png")), DrawBrassKey()) && ok;
  // The banner says the game is won in the player's language: German, its own, and each
  // translation's.
  // Chinese, Japanese and Korean letters come from the Noto CJK face of their script.
  const QString latin = QStringLiteral("Liberation Sans");
  const struct {
    const char* file;
    QString word;
    QString family;
  } banners[] = {
      {"win_banner.png", QStringLiteral("GEWONNEN"), latin},
      {"win_banner_en.png", QStringLiteral("YOU WIN"), latin},
      {"win_banner_fr.png", QStringLiteral("GAGNÉ"), latin},
      {"win_banner_es.png", QStringLiteral("HAS GANADO"), latin},
      {"win_banner_it.png", QStringLiteral("HAI VINTO"), latin},
      {"win_banner_pl.png", QStringLiteral("WYGRANA"), latin},
      {"win_banner_zh_CN.png", QStringLiteral("胜利！"), QStringLiteral("Noto Sans CJK SC")},
      {"win_banner_ru.png", QStringLiteral("ПОБЕДА"), latin},
      {"win_banner_pt_BR.png", QStringLiteral("VOCÊ VENCEU"), latin},
      {"win_banner_ja.png", QStringLiteral("クリア！"), QStringLiteral("Noto Sans CJK JP")},
      {"win_banner_ko.png", QStringLiteral("승리!"), QStringLiteral("Noto Sans CJK KR")},
      {"win_banner_nl.png", QStringLiteral("GEWONNEN"), latin},
  };
  for (const auto& banner : banners) {
    ok = WritePng(assets.filePath(QString::fromLatin1(banner.file)),
                  DrawWinBanner(banner.word, banner.family)) &&
         ok;
  }
  // 16 to 128 are built into the program; 64 and 256 are only installed for the desktop.
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    ok = WritePng(assets.filePath(QStringLiteral("icon_%1.png").arg(size)), DrawWindowIcon(size)) &&
         ok;
  }
  // The window shows "60" before the countdown starts, so those two digits are built in;
  // the countdown itself loads all ten from the working directory.
  for (const int digit : {6, 0}) {
    ok = WriteFile(assets.filePath(QStringLiteral("digit_%1.bmp").arg(digit)),
                   EncodeIndexedBmp(DrawSevenSegmentDigit(digit))) &&
         ok;
  }
  for (int digit = 0; digit <= 9; ++digit) {
    ok = WriteFile(data.filePath(QStringLiteral("%1.bmp").arg(digit)),
                   EncodeIndexedBmp(DrawSevenSegmentDigit(digit))) &&
         ok;
  }
  return ok;
}

}  // namespace
}  // namespace quarvent::picturegen

int main(int argc, char* argv[]) {
  // The pictures are drawn off screen; no display is needed or wanted.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  try {
    return quarvent::picturegen::WriteAll(QDir(QString::fromLocal8Bit(argv[1]))) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
