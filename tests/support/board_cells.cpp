// Prints the colour of every board cell in a running game window, read from the screen of the
// X display at the window's scale: 50 lines of 34 colours, or a complaint and status 1 when a
// cell is not one solid square of scale x 10 pixels.
// Usage: board_cells <X window id of the game window> <scale>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/board.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: board_cells <window id> <scale>\n", stderr);
    return 2;
  }
  const auto window = static_cast<WId>(std::strtoull(argv[1], nullptr, 0));
  const double scale = std::strtod(argv[2], nullptr);
  const int side = int(std::lround(quarvent::kCellPixels * scale));
  if (side < 1 || side > 1000) return 2;
  QGuiApplication app(argc, argv);
  // The window has the content's size, so the board fills its top left corner.
  const QImage shot =
      QGuiApplication::primaryScreen()
          ->grabWindow(window, 0, 0, quarvent::BoardWidth * side, quarvent::BoardHeight * side)
          .toImage()
          .convertToFormat(QImage::Format_RGB32);
  if (shot.width() != quarvent::BoardWidth * side ||
      shot.height() != quarvent::BoardHeight * side) {
    std::fprintf(stderr, "the window shows %dx%d pixels, not the whole board\n", shot.width(),
                 shot.height());
    return 1;
  }
  for (int y = 0; y < quarvent::BoardHeight; ++y) {
    for (int x = 0; x < quarvent::BoardWidth; ++x) {
      const QRgb colour = shot.pixel(x * side, y * side);
      for (int py = y * side; py < (y + 1) * side; ++py) {
        for (int px = x * side; px < (x + 1) * side; ++px) {
          if (shot.pixel(px, py) != colour) {
            std::fprintf(stderr, "cell %d,%d is not one colour at pixel %d,%d\n", x, y, px, py);
            return 1;
          }
        }
      }
      std::printf("%06x%c", colour & 0xFFFFFFu, x + 1 < quarvent::BoardWidth ? ' ' : '\n');
    }
  }
  return 0;
}
