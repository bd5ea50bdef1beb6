// The win banner: GEWONNEN (or YOU WIN, GAGNÉ, ...) in chrome-silver letters with a blue outline
// and shadow, on white.
#include <QLinearGradient>
#include <QPainter>

#include "pictures.h"
#include "text_outline.h"

namespace quarvent::picturegen {

QImage DrawWinBanner(const QString& word, const QString& family) {
  QImage image(490, 178, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  // A double blue frame makes the white field a banner.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0x12, 0x34, 0x96), 4));
  painter.drawRoundedRect(QRectF(4, 4, 482, 170), 14, 14);
  painter.setPen(QPen(QColor(0x6c, 0x8c, 0xd4), 1.5));
  painter.drawRoundedRect(QRectF(11, 11, 468, 156), 9, 9);

  const QRectF textBox(28, 26, 434, 120);
  const QPainterPath letterPath = FitInto(TextOutline(family, true, word), textBox, 1.45);
  const QRectF letters = letterPath.boundingRect();

  // Deep blue drop shadow, then the letters with a blue rim.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x0a, 0x1a, 0x58));
  painter.drawPath(letterPath.translated(5, 5));

  // Chrome: bright sky at the top, a dark horizon line in the middle, bright ground below.
  QLinearGradient chrome(letters.topLeft(), letters.bottomLeft());
  chrome.setColorAt(0.0, QColor(0xfe, 0xfe, 0xff));
  chrome.setColorAt(0.3, QColor(0xdc, 0xe0, 0xe8));
  chrome.setColorAt(0.49, QColor(0xa8, 0xae, 0xba));
  chrome.setColorAt(0.51, QColor(0x6e, 0x76, 0x84));
  chrome.setColorAt(0.7, QColor(0xb4, 0xba, 0xc6));
  chrome.setColorAt(1.0, QColor(0xf0, 0xf2, 0xf6));
  painter.setBrush(chrome);
  painter.setPen(QPen(QColor(0x16, 0x3c, 0xb4), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(letterPath);

  // A thin white line just inside the top edges catches the light.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
  painter.drawPath(letterPath.translated(0.8, 1.6));

  painter.end();
  return image;
}

}  // namespace quarvent::picturegen
