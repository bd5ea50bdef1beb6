// Paints GroupBox1's etched frame and its caption on the frame line.
#include "window/info_group_box.h"

#include <QPainter>

namespace quarvent {
namespace {

constexpr int kCaptionIndent = 8;

}  // namespace

InfoGroupBox::InfoGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

int InfoGroupBox::FrameTop() const { return fontMetrics().height() / 2 - 1; }

QRect InfoGroupBox::CaptionRect() const {
  const QFontMetrics metrics = fontMetrics();
  return {kCaptionIndent, 0, metrics.horizontalAdvance(title()), metrics.height()};
}

void InfoGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Drawn outlines cover one pixel more than the rectangle's size.
  const QRect frame(0, FrameTop(), width() - 2, height() - FrameTop() - 2);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(frame);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.translated(1, 1));

  // The caption covers the frame line behind it with the group's background.
  const QRect caption = CaptionRect();
  painter.fillRect(caption, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

}  // namespace quarvent
