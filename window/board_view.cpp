// PaintBox1: draws the board into a buffer when it changes and shows the buffer.
#include "window/board_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "window/board_image.h"
#include "window/hint_mark.h"
#include "window/window_scale.h"

namespace quarvent {

// Not opaque: beyond the board, the window's own colour shows through.
BoardView::BoardView(QWidget* parent) : QWidget(parent) {}

// The window's scale and the screen's pixel ratio multiply: each is applied once.
int BoardView::CellSide() const {
  return std::max(1, int(std::lround(kCellPixels * scale_ * devicePixelRatioF())));
}

void BoardView::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  if (!buffer_.isNull()) Redraw(CellSide());
  update();
}

void BoardView::SetLook(BoardLook look) {
  if (look == look_) return;
  look_ = look;
  if (!buffer_.isNull()) Redraw(CellSide());
  update();
}

void BoardView::ShowBoard(const TMap& map) {
  const int side = CellSide();
  if (side == cellSide_ && map == shown_) return;
  shown_ = map;
  Redraw(side);
  update(0, 0, AtScale(kBoardPixelWidth, scale_), AtScale(kBoardPixelHeight, scale_));
}

void BoardView::Redraw(int cellSide) {
  if (cellSide != cellSide_ || buffer_.isNull()) {
    buffer_ = QImage(BoardWidth * cellSide, BoardHeight * cellSide, QImage::Format_RGB32);
    cellSide_ = cellSide;
  }
  // The same side can serve another scale on another screen (2 x 10 at a ratio of 1, or
  // 1 x 10 at a ratio of 2): the buffer's ratio follows the scale each time.
  buffer_.setDevicePixelRatio(double(cellSide) / (kCellPixels * scale_));
  if (look_ == BoardLook::Safe) {
    patterned_.Draw(shown_, cellSide_, buffer_);
  } else {
    DrawBoard(shown_, cellSide_, buffer_);
  }
}

void BoardView::paintEvent(QPaintEvent*) {
  // Moved to a screen of another pixel ratio: draw the squares anew for it.
  if (const int side = CellSide(); side != cellSide_) Redraw(side);
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), buffer_);
  if (!mark_.empty())
    DrawHintMark(painter, mark_, player_, scale_, QColor::fromRgba(HintMarkColor(look_)));
}

void BoardView::ShowMark(std::vector<QPoint> cells, QPoint player) {
  if (cells == mark_ && player == player_) return;
  mark_ = std::move(cells);
  player_ = player;
  update(0, 0, AtScale(kBoardPixelWidth, scale_), AtScale(kBoardPixelHeight, scale_));
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  const QPointF position = event->position() / scale_;
  emit pressed(event->button(),
               QPoint(int(std::floor(position.x())), int(std::floor(position.y()))));
}

}  // namespace quarvent
