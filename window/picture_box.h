// Image1 and Image2: a picture stretched over the whole control.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace quarvent {

// Shows its picture stretched to the control's size, without smoothing, so
// the small digit pictures keep their hard segment edges at the game's own size.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  // Loads the picture from a bitmap file through LoadDigitPicture. A file that
  // cannot be loaded, for whatever reason, leaves the picture as it was and
  // returns false.
  bool LoadFromFile(const QString& fileName);

  const QImage& Picture() const { return picture_; }
  // Smooth stretching, for a window enlarged by the player; off by default.
  void SetSmooth(bool smooth);
  bool Smooth() const { return smooth_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  bool smooth_ = false;
};

}  // namespace quarvent
