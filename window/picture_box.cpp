// Image1 and Image2: a stretched picture, loadable from a file.
#include "window/picture_box.h"

#include <QPainter>

#include "pictures/digit_picture.h"

namespace quarvent {

// Keeps one image and paints it over the whole widget; the setters only store state and call
// update(), so the drawing itself happens later, in paintEvent.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PictureBox::SetSmooth(bool smooth) {
  if (smooth == smooth_) return;
  smooth_ = smooth;
  update();
}

bool PictureBox::LoadFromFile(const QString& fileName) {
  std::optional<QImage> loaded = LoadDigitPicture(fileName.toStdString());
  if (!loaded) return false;
  SetPicture(*loaded);
  return true;
}

void PictureBox::paintEvent(QPaintEvent*) {
  // A null image, as before the first SetPicture, draws nothing; this also keeps a painter from
  // being opened needlessly.
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
  painter.drawImage(rect(), picture_);
}

}  // namespace quarvent
