// Paints GroupBox1's etched frame and its caption on the frame line.
#include "window/info_group_box.h"

#include <QPainter>
#include <algorithm>

#include "window/window_scale.h"

namespace quarvent {
namespace {

constexpr int kCaptionIndent = 8;

}  // namespace

InfoGroupBox::InfoGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void InfoGroupBox::SetScale(double scale) {
  scale_ = scale;
  update();
}

int InfoGroupBox::FrameTop() const { return CaptionRect().top() + fontMetrics().height() / 2 - 1; }

QRect InfoGroupBox::CaptionRect() const {
  const QFontMetrics metrics = fontMetrics();
  // Letters of a fallback face (a CJK caption) may reach above the font's ascent; the caption
  // moves down by that much, so that they stay inside the group.
  const int above = std::max(0, -metrics.tightBoundingRect(title()).top() - metrics.ascent());
  return {AtScale(kCaptionIndent, scale_), above, metrics.horizontalAdvance(title()),
          metrics.height()};
}

void InfoGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Drawn outlines cover one pixel more than the rectangle's size; a line of
  // `line` pixels is that many outlines, one inside the other.
  const int line = std::max(1, int(scale_));
  for (int i = 0; i < line; ++i) {
    const QRect frame(i, FrameTop() + i, width() - line - 1 - 2 * i,
                      height() - FrameTop() - line - 1 - 2 * i);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(line, line));
  }

  // The caption covers the frame line behind it with the group's background.
  const QRect caption = CaptionRect();
  painter.fillRect(caption, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

}  // namespace quarvent
