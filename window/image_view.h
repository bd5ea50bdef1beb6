// A widget that shows one picture with alpha, scaled without smoothing, placed or tiled.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "pictures/picture_fit.h"

namespace quarvent {

// Shows a picture over its outer colour or, without one, straight over the parent widget.
// Scaling is nearest-neighbour, so pixel art stays sharp, also on high-DPI screens, unless
// smoothing is asked for.
class ImageView : public QWidget {
  Q_OBJECT

 public:
  // How the picture fits the view and where it goes (pictures/picture_fit.h).
  using Scaling = pictures::Scaling;
  using Placement = pictures::Placement;

  explicit ImageView(QWidget* parent = nullptr);

  void setPicture(const QImage& picture);
  void setScaling(Scaling scaling);
  void setPlacement(Placement placement);
  // An invalid colour (the default) leaves the background to the parent.
  void setOuterColor(const QColor& color);
  // Smooth resampling, for a window enlarged by the player; off by default.
  void setSmooth(bool smooth);

  const QImage& picture() const { return picture_; }
  Scaling scaling() const { return scaling_; }
  Placement placement() const { return placement_; }
  QColor outerColor() const { return outerColor_; }
  bool smooth() const { return smooth_; }

  // Where the picture (the first copy, when tiled) is drawn, in widget coordinates.
  QRect pictureRect() const;
  QSize sizeHint() const override;

 signals:
  // The left button was pressed and released inside the view.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The picture scaled to `size` device pixels; rebuilt only when that size changes.
  const QImage& scaledPicture(const QSize& size, qreal devicePixelRatio);

  QImage picture_;
  Scaling scaling_ = Scaling::Optimal;
  Placement placement_ = Placement::TopLeft;
  QColor outerColor_;
  bool smooth_ = false;
  QImage scaled_;
  bool pressed_ = false;
};

}  // namespace quarvent
