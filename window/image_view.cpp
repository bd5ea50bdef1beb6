// Geometry, painting and clicks of the image view.
#include "window/image_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace quarvent {

using pictures::ScaledLength;

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  // The picture's transparent parts must show what lies behind the view.
  setAutoFillBackground(false);
}

void ImageView::setPicture(const QImage& picture) {
  picture_ = pictures::BlendablePicture(picture);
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

void ImageView::setSmooth(bool smooth) {
  if (smooth == smooth_) return;
  smooth_ = smooth;
  scaled_ = QImage();
  update();
}

QRect ImageView::pictureRect() const {
  return pictures::FitPicture(picture_.size(), size(), scaling_, placement_);
}

QSize ImageView::sizeHint() const { return picture_.isNull() ? QSize() : picture_.size(); }

const QImage& ImageView::scaledPicture(const QSize& size, qreal devicePixelRatio) {
  if (scaled_.size() != size || scaled_.devicePixelRatio() != devicePixelRatio) {
    scaled_ = pictures::ScalePicture(picture_, size, devicePixelRatio,
                                     smooth_ ? Qt::SmoothTransformation : Qt::FastTransformation);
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
