// The image view's geometry and its nearest-neighbour scaling, without any widget.
#include "pictures/picture_fit.h"

#include <algorithm>
#include <cmath>

namespace quarvent::pictures {

// Computes the rectangle a picture takes in a box and makes its pixels at a given size. FitPicture
// uses one factor for both sides and rounds each through ScaledLength, which never goes below 1.
// ScalePicture and BlendablePicture leave their input unchanged.
int ScaledLength(int length, double factor) {
  return std::max(1, static_cast<int>(std::lround(length * factor)));
}

QRect FitPicture(QSize picture, QSize box, Scaling scaling, Placement placement) {
  if (picture.isEmpty() || box.isEmpty()) return {};
  const double toWidth = static_cast<double>(box.width()) / picture.width();
  const double toHeight = static_cast<double>(box.height()) / picture.height();
  const bool tooLarge = picture.width() > box.width() || picture.height() > box.height();
  // The smaller ratio keeps both sides inside: 200 x 100 in a 100 x 100 box gives min(0.5, 1.0),
  // so 100 x 50, centered at (0, 25).
  const double factor = scaling == Scaling::Resize || tooLarge ? std::min(toWidth, toHeight) : 1.0;
  const QSize size(ScaledLength(picture.width(), factor), ScaledLength(picture.height(), factor));
  if (placement != Placement::Centered) return QRect(QPoint(0, 0), size);
  return QRect(QPoint((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size);
}

QImage BlendablePicture(const QImage& picture) {
  return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage ScalePicture(const QImage& picture, QSize size, qreal devicePixelRatio,
                    Qt::TransformationMode mode) {
  // At an unchanged size the pixels are copied and the mode has no effect.
  QImage scaled =
      size == picture.size() ? picture.copy() : picture.scaled(size, Qt::IgnoreAspectRatio, mode);
  scaled.setDevicePixelRatio(devicePixelRatio);
  return scaled;
}

}  // namespace quarvent::pictures
