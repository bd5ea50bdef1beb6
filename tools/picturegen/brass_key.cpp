// The key: a brass key lying horizontally, ring on the left and toothed bit on the right.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "pictures.h"

namespace quarvent::picturegen {
namespace {

// Brass shades from the highlight to the deepest shadow.
const QColor kBrassHighlight(0xff, 0xf1, 0xa8);
const QColor kBrassLight(0xe8, 0xbe, 0x4a);
const QColor kBrassMid(0xbc, 0x84, 0x1c);
const QColor kBrassDark(0x74, 0x48, 0x0a);
const QColor kBrassEdge(0x42, 0x26, 0x04);

// A bar lit from above: bright along its top, brown along its bottom.
QLinearGradient BarLight(double top, double bottom) {
  QLinearGradient light(0, top, 0, bottom);
  light.setColorAt(0.0, kBrassLight);
  light.setColorAt(0.2, kBrassHighlight);
  light.setColorAt(0.45, kBrassLight);
  light.setColorAt(0.8, kBrassMid);
  light.setColorAt(1.0, kBrassDark);
  return light;
}

QPainterPath Rounded(const QRectF& rect, double radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

}  // namespace

QImage DrawBrassKey() {
  QImage image(168, 75, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  const QPointF bowCentre(35, 37.5);
  QPainterPath bow;
  bow.addEllipse(bowCentre, 31, 31);
  QPainterPath bowHole;
  bowHole.addEllipse(bowCentre, 14, 14);
  bow = bow.subtracted(bowHole);

  const QRectF collarRect(62, 27, 13, 21);
  const QRectF shaftRect(70, 32.5, 94, 10);
  const QRectF bitRect(126, 40, 31, 28);
  QPainterPath bit = Rounded(bitRect, 2);
  // The teeth: notches cut up into the bit from below, and a ward slot from the side.
  bit = bit.subtracted(Rounded(QRectF(132, 58, 6, 12), 1));
  bit = bit.subtracted(Rounded(QRectF(144, 53, 5, 17), 1));
  bit = bit.subtracted(Rounded(QRectF(150, 47, 10, 3.5), 1));

  const QPainterPath collar = Rounded(collarRect, 3);
  const QPainterPath shaft = Rounded(shaftRect, 5);
  const QPainterPath key = bow.united(collar).united(shaft).united(bit);

  // A faint shadow below the key keeps it from looking cut out.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 50));
  painter.drawPath(key.translated(1.5, 2.5));

  // Each part gets its own light, all clipped to the key's outline.
  painter.save();
  painter.setClipPath(key);
  QRadialGradient bowLight(bowCentre, 32, bowCentre + QPointF(-12, -14));
  bowLight.setColorAt(0.0, kBrassHighlight);
  bowLight.setColorAt(0.35, kBrassLight);
  bowLight.setColorAt(0.75, kBrassMid);
  bowLight.setColorAt(1.0, kBrassDark);
  painter.setBrush(bowLight);
  painter.drawPath(bow);
  painter.setBrush(BarLight(bitRect.top(), bitRect.bottom()));
  painter.drawPath(bit);
  painter.setBrush(BarLight(shaftRect.top(), shaftRect.bottom()));
  painter.drawPath(shaft);
  painter.setBrush(BarLight(collarRect.top(), collarRect.bottom()));
  painter.drawPath(collar);
  painter.restore();

  // The hole's upper edge lies in shadow; a ring groove decorates the bow.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0x5a, 0x36, 0x06, 150), 2.5));
  painter.drawArc(QRectF(bowCentre.x() - 15.5, bowCentre.y() - 15.5, 31, 31), 20 * 16, 140 * 16);
  painter.setPen(QPen(QColor(0x7a, 0x4e, 0x0c, 170), 1.2));
  painter.drawEllipse(bowCentre, 23, 23);
  painter.setPen(QPen(QColor(0xff, 0xf6, 0xc8, 150), 1.0));
  painter.drawEllipse(bowCentre, 24.2, 24.2);

  painter.setPen(QPen(kBrassEdge, 1.3));
  painter.drawPath(key);

  // Polished glints along the top of the shaft and the upper left of the ring.
  painter.setPen(QPen(QColor(0xff, 0xfa, 0xe0, 210), 1.4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(80, 34.6), QPointF(158, 34.6));
  painter.drawArc(QRectF(bowCentre.x() - 28, bowCentre.y() - 28, 56, 56), 100 * 16, 70 * 16);
  painter.drawLine(QPointF(64.5, 30), QPointF(64.5, 42));

  painter.end();
  return image;
}

}  // namespace quarvent::picturegen
