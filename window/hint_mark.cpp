// Draws the hint's mark and places its text; the only place that knows how the hint looks.
#include "window/hint_mark.h"

#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "game/board.h"

namespace quarvent {
namespace {

constexpr double kFrameInset = 1.0;  // board pixels between the cell's edge and the frame
constexpr double kFrameWidth = 2.0;  // board pixels
constexpr int kNoteWidth = 150;      // board pixels, before the scale
constexpr int kNoteFontPixels = 11;
constexpr int kNoteGap = 4;  // board pixels between the player's cell and the text

}  // namespace

void DrawHintMark(QPainter& painter, const std::vector<QPoint>& cells, QPoint player, double scale,
                  const QColor& color) {
  const double side = kCellPixels * scale;
  const double width = kFrameWidth * scale;
  // The pen is centred on the frame's line: half its width inside the inset.
  const double edge = kFrameInset * scale + width / 2;
  QPen pen(color, width);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.save();
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (const QPoint cell : cells) {
    if (cell == player) continue;
    painter.drawRect(
        QRectF(cell.x() * side + edge, cell.y() * side + edge, side - 2 * edge, side - 2 * edge));
  }
  painter.restore();
}

QLabel* MakeHintNote(QWidget& window) {
  auto* note = new QLabel(&window);
  note->setObjectName("HintNote");
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Dark text on a light, slightly see-through ground, framed, over any cell.
  note->setStyleSheet(
      QStringLiteral("QLabel { color: black; background-color: rgba(255, 255, 224, 230);"
                     " border: 1px solid black; padding: 2px; }"));
  note->hide();
  return note;
}

void ShowHintNote(QLabel& note, const QString& text, QRect board, QPoint player, double scale) {
  if (text.isEmpty()) {
    note.hide();
    return;
  }
  QFont font = note.font();
  font.setPixelSize(std::max(1, int(kNoteFontPixels * scale)));
  note.setFont(font);
  note.setText(text);
  const int cell = int(std::lround(kCellPixels * scale));
  const int gap = int(std::lround(kNoteGap * scale));
  const int boardWidth = BoardWidth * cell;
  const int boardHeight = BoardHeight * cell;
  const int width = std::min(int(std::lround(kNoteWidth * scale)), boardWidth);
  const int height = std::min(note.heightForWidth(width), boardHeight);
  const int playerLeft = player.x() * cell;
  const bool right = playerLeft + cell / 2 < boardWidth / 2;
  int x = right ? playerLeft + cell + gap : playerLeft - gap - width;
  x = std::clamp(x, 0, boardWidth - width);
  const int y = std::clamp(player.y() * cell + cell / 2 - height / 2, 0, boardHeight - height);
  note.setGeometry(board.left() + x, board.top() + y, width, height);
  note.show();
  note.raise();
}

}  // namespace quarvent
