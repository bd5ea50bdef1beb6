// PaintBox1: the area of the window where the board is shown.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "game/board.h"
#include "window/board_colors.h"
#include "window/board_image.h"

namespace quarvent {

// Keeps the drawn board in a buffer and shows it at its top-left corner,
// however large the widget is; the rest stays the window's colour. A paint
// event only copies the buffer, so an uncovered part shows the board at once.
// At a window scale of F each cell is a square of F x 10 pixels; clicks are
// reported in the board's own pixels, ten to a cell, whatever the scale.
class BoardView : public QWidget {
  Q_OBJECT

 public:
  explicit BoardView(QWidget* parent = nullptr);

  // Draws `map` into the buffer and schedules a repaint, unless the buffer
  // already shows exactly this map: an idle game then costs nothing to draw.
  void ShowBoard(const TMap& map);

  // Marks these cells over the board (the hint, see hint_mark.h), until the
  // next call, leaving the player's cell `player` as it is; none takes the
  // mark away; the same mark again repaints nothing. The board's own buffer
  // stays as it is.
  void ShowMark(std::vector<QPoint> cells, QPoint player);
  const std::vector<QPoint>& Mark() const { return mark_; }
  // The window's scale (1 to 4 in half steps); the board is drawn anew for it.
  void SetScale(double scale);
  double Scale() const { return scale_; }

  // The board's look: the standard solid squares or the colour-blind safe
  // patterns; the board and the hint's mark are drawn anew in it.
  void SetLook(BoardLook look);
  BoardLook Look() const { return look_; }

  // The buffer as last drawn, for checks.
  const QImage& Buffer() const { return buffer_; }

 signals:
  void pressed(Qt::MouseButton button, QPoint position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // Whole device pixels per cell, so a HiDPI screen shows sharp squares.
  int CellSide() const;
  void Redraw(int cellSide);

  TMap shown_;
  double scale_ = 1.0;
  QImage buffer_;
  int cellSide_ = 0;  // 0 until the first board is drawn
  BoardLook look_ = BoardLook::Standard;
  PatternedBoard patterned_;
  std::vector<QPoint> mark_;
  QPoint player_;
};

}  // namespace quarvent
