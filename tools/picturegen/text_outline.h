// Text as filled outlines, in fonts chosen by exact family name.
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace quarvent::picturegen {

// The outline of `text` in the installed font `family`. Throws std::runtime_error when that
// family is missing, so a picture never silently comes out in some fallback font.
QPainterPath TextOutline(const QString& family, bool bold, const QString& text);

// `path` scaled and moved to fill `box` as far as possible, centred in it. The height may be
// stretched up to `maxStretch` times more than the width, for tall poster lettering.
QPainterPath FitInto(const QPainterPath& path, const QRectF& box, double maxStretch = 1.0);

}  // namespace quarvent::picturegen
