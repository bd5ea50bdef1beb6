// PaintBox1: draws the board into a buffer when it changes and shows the buffer.
#include "window/board_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "window/board_colors.h"
#include "window/board_image.h"

namespace quarvent {
namespace {

constexpr int kMarkInset = 2;

}  // namespace

// Not opaque: beyond the board, the window's own colour shows through.
BoardView::BoardView(QWidget* parent) : QWidget(parent) {}

int BoardView::CellSide() const {
  return std::max(1, int(std::lround(kCellPixels * devicePixelRatioF())));
}

void BoardView::ShowBoard(const TMap& map) {
  const int side = CellSide();
  if (side == cellSide_ && map == shown_) return;
  shown_ = map;
  Redraw(side);
  update(0, 0, kBoardPixelWidth, kBoardPixelHeight);
}

void BoardView::Redraw(int cellSide) {
  if (cellSide != cellSide_ || buffer_.isNull()) {
    buffer_ = QImage(BoardWidth * cellSide, BoardHeight * cellSide, QImage::Format_RGB32);
    buffer_.setDevicePixelRatio(double(cellSide) / kCellPixels);
    cellSide_ = cellSide;
  }
  DrawBoard(shown_, cellSide_, buffer_);
}

void BoardView::paintEvent(QPaintEvent*) {
  // Moved to a screen of another pixel ratio: draw the squares anew for it.
  if (const int side = CellSide(); side != cellSide_) Redraw(side);
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), buffer_);
  // A square inside each marked cell, so the cell's own colour still shows
  // around it: cyan, which the board never uses, and which stands out on the
  // grey floor, the black walls and the green player alike.
  for (const QPoint cell : mark_) {
    painter.fillRect(cell.x() * kCellPixels + kMarkInset, cell.y() * kCellPixels + kMarkInset,
                     kCellPixels - 2 * kMarkInset, kCellPixels - 2 * kMarkInset,
                     QColor::fromRgba(kHintMarkColor));
  }
}

void BoardView::ShowMark(std::vector<QPoint> cells) {
  if (cells.empty() && mark_.empty()) return;
  mark_ = std::move(cells);
  update(0, 0, kBoardPixelWidth, kBoardPixelHeight);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  emit pressed(event->button(), event->position().toPoint());
}

}  // namespace quarvent
