// The reset button: a glossy red dome in a grey metal rim, labelled RESET.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "pictures.h"
#include "text_outline.h"

namespace quarvent::picturegen {

QImage DrawResetButton() {
  QImage image(247, 228, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);

  // A soft shadow below the rim makes the button stand off the panel.
  const QRectF rim(2, 1, 243, 220);
  for (int step = 0; step < 4; ++step) {
    painter.setBrush(QColor(0, 0, 0, 34));
    painter.drawEllipse(rim.translated(0, 2 + step).adjusted(step, step, -step, 0));
  }

  // Brushed grey metal rim, lit from the top left.
  QLinearGradient rimLight(rim.topLeft(), rim.bottomRight());
  rimLight.setColorAt(0.0, QColor(0xf6, 0xf6, 0xf6));
  rimLight.setColorAt(0.45, QColor(0xb4, 0xb4, 0xb8));
  rimLight.setColorAt(1.0, QColor(0x50, 0x50, 0x54));
  painter.setBrush(rimLight);
  painter.setPen(QPen(QColor(0x3a, 0x3a, 0x3e), 1.5));
  painter.drawEllipse(rim);

  // The groove the dome sits in is lit the other way round, so it reads as sunken.
  const QRectF groove = rim.adjusted(15, 14, -15, -14);
  QLinearGradient grooveLight(groove.topLeft(), groove.bottomRight());
  grooveLight.setColorAt(0.0, QColor(0x58, 0x58, 0x5c));
  grooveLight.setColorAt(1.0, QColor(0xe4, 0xe4, 0xe8));
  painter.setBrush(grooveLight);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(groove);

  // The red dome, brightest up left where the light falls on it.
  const QRectF dome = groove.adjusted(6, 6, -6, -6);
  QRadialGradient domeLight(dome.center() + QPointF(0, dome.height() * 0.08), dome.width() * 0.62,
                            dome.center() + QPointF(-dome.width() * 0.18, -dome.height() * 0.24));
  domeLight.setColorAt(0.0, QColor(0xff, 0x9a, 0x8a));
  domeLight.setColorAt(0.3, QColor(0xf0, 0x2a, 0x1e));
  domeLight.setColorAt(0.75, QColor(0xb0, 0x0c, 0x08));
  domeLight.setColorAt(1.0, QColor(0x68, 0x04, 0x04));
  painter.setBrush(domeLight);
  painter.setPen(QPen(QColor(0x48, 0x00, 0x00), 1.2));
  painter.drawEllipse(dome);

  // Light bouncing up from below along the lower edge of the dome.
  const QRectF bounce(dome.left() + dome.width() * 0.2, dome.top() + dome.height() * 0.7,
                      dome.width() * 0.6, dome.height() * 0.26);
  QRadialGradient bounceLight(bounce.center() + QPointF(0, bounce.height() * 0.2),
                              bounce.width() * 0.5);
  bounceLight.setColorAt(0.0, QColor(255, 120, 90, 110));
  bounceLight.setColorAt(1.0, QColor(255, 120, 90, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(bounceLight);
  painter.drawEllipse(bounce);

  // The label, embossed: a dark shadow under white letters.
  const QRectF labelBox(dome.left() + dome.width() * 0.15, dome.center().y() - dome.height() * 0.12,
                        dome.width() * 0.7, dome.height() * 0.3);
  const QPainterPath label = FitInto(
      TextOutline(QStringLiteral("Liberation Sans"), true, QStringLiteral("RESET")), labelBox);
  painter.setBrush(QColor(0x50, 0x00, 0x00, 170));
  painter.drawPath(label.translated(1.5, 2.5));
  QLinearGradient labelLight(labelBox.topLeft(), labelBox.bottomLeft());
  labelLight.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
  labelLight.setColorAt(1.0, QColor(0xf2, 0xdc, 0xd8));
  painter.setBrush(labelLight);
  painter.drawPath(label);

  // The gloss: a soft white reflection across the upper half of the dome.
  const QRectF gloss(dome.left() + dome.width() * 0.14, dome.top() + dome.height() * 0.04,
                     dome.width() * 0.72, dome.height() * 0.44);
  QLinearGradient glossLight(gloss.topLeft(), gloss.bottomLeft());
  glossLight.setColorAt(0.0, QColor(255, 255, 255, 200));
  glossLight.setColorAt(1.0, QColor(255, 255, 255, 12));
  painter.setBrush(glossLight);
  painter.drawEllipse(gloss);

  painter.end();
  return image;
}

}  // namespace quarvent::picturegen
