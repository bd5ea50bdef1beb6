// GroupBox1: a group frame drawn the classic way, its caption set into the top line.
#pragma once

#include <QGroupBox>

namespace quarvent {

// An etched frame (a shadow line with a light line beside it) whose top edge
// runs through the middle of the caption; the caption sits 8 pixels in, on the
// group's own background. Children keep the places they are given. At a window
// scale of 2 or more each line is that many pixels wide.
class InfoGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  InfoGroupBox(const QString& title, QWidget* parent);

  // The window's scale: the caption's indent and the frame's lines grow with it.
  void SetScale(double scale);

  // The row of the frame's top line, from the caption's font.
  int FrameTop() const;
  // Where the caption is drawn.
  QRect CaptionRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double scale_ = 1.0;
};

}  // namespace quarvent
