// Prints the board cell the player stands on in a running game window, read from the screen
// of the X display: "x y", or nothing and status 1 when no player square shows.
// Usage: player_cell <X window id of the game window>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "game/board.h"
#include "window/board_colors.h"
#include "window/board_image.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: player_cell <window id>\n", stderr);
    return 2;
  }
  const auto window = static_cast<WId>(std::strtoull(argv[1], nullptr, 0));
  QGuiApplication app(argc, argv);
  // The board fills the window's top left corner, one square of kCellPixels per cell.
  const QImage shot =
      QGuiApplication::primaryScreen()
          ->grabWindow(window, 0, 0, quarvent::kBoardPixelWidth, quarvent::kBoardPixelHeight)
          .toImage()
          .convertToFormat(QImage::Format_ARGB32);
  for (int y = quarvent::kCellPixels / 2; y < shot.height(); y += quarvent::kCellPixels) {
    for (int x = quarvent::kCellPixels / 2; x < shot.width(); x += quarvent::kCellPixels) {
      if (shot.pixel(x, y) == quarvent::kBoardColors.player) {
        std::printf("%d %d\n", x / quarvent::kCellPixels, y / quarvent::kCellPixels);
        return 0;
      }
    }
  }
  return 1;
}
