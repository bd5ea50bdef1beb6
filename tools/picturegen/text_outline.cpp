// Looks fonts up by exact family and turns text into paths that can be filled with gradients.
#include "text_outline.h"

#include <QFont>
#include <QFontInfo>
#include <QTransform>
#include <algorithm>
#include <stdexcept>

namespace quarvent::picturegen {

QPainterPath TextOutline(const QString& family, bool bold, const QString& text) {
  QFont font(family);
  font.setPixelSize(200);
  font.setBold(bold);
  // Without NoFontMerging, Qt would fill missing glyphs from other families, which the QFontInfo
  // check below cannot notice.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
  font.setHintingPreference(QFont::PreferNoHinting);
  // QFontInfo describes the font Qt actually matched, while QFont merely repeats the request.
  const QFontInfo found(font);
  if (found.family() != family || found.bold() != bold) {
    throw std::runtime_error("font not installed: " + family.toStdString() + (bold ? " Bold" : "") +
                             " (found " + found.family().toStdString() + ")");
  }
  QPainterPath path;
  path.addText(0, 0, font, text);
  return path;
}

QPainterPath FitInto(const QPainterPath& path, const QRectF& box, double maxStretch) {
  const QRectF bounds = path.boundingRect();
  // The outline must have width and height, as both are divisors.
  const double fitWidth = box.width() / bounds.width();
  const double fitHeight = box.height() / bounds.height();
  const double sx = std::min(fitWidth, fitHeight);
  // A 100 x 50 path in a 200 x 300 box gets sx 2; maxStretch 1.5 makes sy 3, not 6.
  const double sy = std::min(fitHeight, sx * maxStretch);
  QTransform transform;
  // QTransform applies the last call first: centre on the origin, scale, then move to the box's
  // centre.
  transform.translate(box.center().x(), box.center().y());
  transform.scale(sx, sy);
  transform.translate(-bounds.center().x(), -bounds.center().y());
  return transform.map(path);
}

}  // namespace quarvent::picturegen
