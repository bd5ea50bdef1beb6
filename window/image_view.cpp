// Geometry, painting and clicks of the image view.
#include "window/image_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quarvent {
namespace {

// A scaled length in whole pixels; never zero, so a tiny view still shows something.
int ScaledLength(int length, double factor) {
  return std::max(1, static_cast<int>(std::lround(length * factor)));
}

}  // namespace

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  // The picture's transparent parts must show what lies behind the view.
  setAutoFillBackground(false);
}

void ImageView::setPicture(const QImage& picture) {
  picture_ = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  scaled_ = QImage();
  updateGeometry();
  update();
}

void ImageView::setScaling(Scaling scaling) {
  if (scaling == scaling_) return;
  scaling_ = scaling;
  update();
}

void ImageView::setPlacement(Placement placement) {
  if (placement == placement_) return;
  placement_ = placement;
  update();
}

void ImageView::setOuterColor(const QColor& color) {
  if (color == outerColor_) return;
  outerColor_ = color;
  update();
}

QRect ImageView::pictureRect() const {
  if (picture_.isNull() || width() <= 0 || height() <= 0) return {};
  const double toWidth = static_cast<double>(width()) / picture_.width();
  const double toHeight = static_cast<double>(height()) / picture_.height();
  const bool tooLarge = picture_.width() > width() || picture_.height() > height();
  const double factor = scaling_ == Scaling::Resize || tooLarge ? std::min(toWidth, toHeight) : 1.0;
  const QSize size(ScaledLength(picture_.width(), factor), ScaledLength(picture_.height(), factor));
  if (placement_ != Placement::Centered) return QRect(QPoint(0, 0), size);
  return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QSize ImageView::sizeHint() const { return picture_.isNull() ? QSize() : picture_.size(); }

const QImage& ImageView::scaledPicture(const QSize& size, qreal devicePixelRatio) {
  if (scaled_.size() != size || scaled_.devicePixelRatio() != devicePixelRatio) {
    scaled_ = size == picture_.size()
                  ? picture_.copy()
                  : picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled_.setDevicePixelRatio(devicePixelRatio);
  }
  return scaled_;
}

void ImageView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (outerColor_.isValid()) painter.fillRect(rect(), outerColor_);
  const QRect target = pictureRect();
  if (target.isEmpty()) return;

  // The picture is scaled straight to device pixels and then drawn one to one, so a
  // high-DPI screen gets sharp pixels rather than a blurred upscale of a small copy.
  const qreal ratio = painter.device()->devicePixelRatio();
  const QSize deviceSize(ScaledLength(target.width(), ratio), ScaledLength(target.height(), ratio));
  const QImage& scaled = scaledPicture(deviceSize, ratio);
  if (placement_ == Placement::Tiled) {
    painter.fillRect(rect(), QBrush(scaled));
  } else {
    painter.drawImage(target.topLeft(), scaled);
  }
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressed_ = true;
  event->accept();
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  const bool wasPressed = pressed_;
  pressed_ = false;
  event->accept();
  if (wasPressed && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace quarvent
