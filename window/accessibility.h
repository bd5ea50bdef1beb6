// What a screen reader learns of the window, through Qt's accessibility (AT-SPI on Linux): each
// control's name and description in the player's language, the roles of the game's own widgets,
// and the countdown's seconds as a value.
#pragma once

#include <QFrame>
#include <QString>

class QDialog;
class QMenu;
class QMessageBox;
class QWidget;

namespace quarvent {

struct FormControls;

// Panel2, the countdown's panel: it holds the two digit pictures, and for a
// screen reader it is the countdown, whose value is the seconds left.
class CountdownPanel : public QFrame {
  Q_OBJECT

 public:
  explicit CountdownPanel(QWidget* parent);

  // The seconds a building's countdown starts from: its largest value, and
  // its value until the first second has gone.
  void StartsAt(int seconds);
  // The seconds left. When a screen reader listens and they changed, it is
  // told (a value-changed and a description-changed event). Called when the
  // seconds shown change, never from painting or a key-polling tick.
  void Shows(int seconds);
  int SecondsLeft() const { return secondsLeft_; }
  int SecondsAtStart() const { return secondsAtStart_; }

 private:
  int secondsLeft_;
  int secondsAtStart_;
};

// Lets Qt's accessibility know the game's own widgets: the window as a frame,
// the board as a canvas, the pictures as images, the reset picture as a button
// that can be pressed, and the countdown panel as a text with a value. Safe to
// call more than once.
void InstallAccessibleWidgets();

// Names and describes every control of the window in the player's language.
void DescribeControls(FormControls& controls);

// A message or question: the box is named by its title and described by its text.
void DescribeMessage(QMessageBox& box, const QString& title, const QString& text);
// A line to type into: the line is named by the prompt, the dialog by its title.
void DescribeTextInput(QDialog& input, const QString& title, const QString& prompt);
// The command menu and its submenus, named for a screen reader.
void DescribeMenu(QMenu& menu);

}  // namespace quarvent
