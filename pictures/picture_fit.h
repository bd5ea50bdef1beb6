// Where a picture goes in a box and its pixels at that size: the image view's geometry and
// blending.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace quarvent::pictures {

// Resize: fit the box, keeping the aspect ratio (shrinking or enlarging).
// Optimal: like Resize for a picture larger than the box, else its own size.
enum class Scaling { Resize, Optimal };
// Tiled repeats the scaled picture from the top-left corner across the whole box.
enum class Placement { TopLeft, Centered, Tiled };

// Where a picture of `picture` pixels is drawn in a box of `box` pixels (the
// first copy, when tiled). Empty when either is empty.
QRect FitPicture(QSize picture, QSize box, Scaling scaling, Placement placement);

// A length scaled to whole pixels; never zero, so a tiny box still shows something.
int ScaledLength(int length, double factor);

// The picture as premultiplied ARGB, for blending over whatever lies behind it.
QImage BlendablePicture(const QImage& picture);

// `picture` scaled to `size` device pixels, by default without smoothing, so pixel art stays
// sharp, and marked with the screen's `devicePixelRatio` so that it is drawn one to one.
QImage ScalePicture(const QImage& picture, QSize size, qreal devicePixelRatio,
                    Qt::TransformationMode mode = Qt::FastTransformation);

}  // namespace quarvent::pictures
