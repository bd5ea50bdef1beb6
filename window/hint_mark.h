// The hint as the board shows it: the mark over the cells of the way and the text beside it.
// Everything about how the hint looks is here, so a look of the board can give it its colour.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "window/board_colors.h"

class QLabel;
class QPainter;
class QWidget;

namespace quarvent {

// The mark's colour unless the board's look gives another: cyan, which no cell has.
inline QColor DefaultHintMarkColor() { return QColor::fromRgba(kHintMarkColor); }

// Draws the mark on the board's painter: a frame inside each marked cell, so
// the cell's own colour shows in its middle and around it. The player's cell
// (`player`) is never drawn over. Cells are kCellPixels at `scale`.
void DrawHintMark(QPainter& painter, const std::vector<QPoint>& cells, QPoint player, double scale,
                  const QColor& color = DefaultHintMarkColor());

// The label that shows the hint's text, a child of `window`; hidden at first.
QLabel* MakeHintNote(QWidget& window);
// Shows `text` in `note` beside the player's cell (`player`) on the board
// drawn at `board` (its top-left corner, in the window) at `scale`, or hides
// it for an empty text. It sits on the side of the player with more room and
// leaves the player's cell free; its font grows with the scale.
void ShowHintNote(QLabel& note, const QString& text, QRect board, QPoint player, double scale);

}  // namespace quarvent
