// The window's controls: each one made, placed, and sized for the window's scale.
#pragma once

#include <QSize>
#include <optional>

#include "session/key_table.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QWidget;

namespace quarvent {

class BoardView;
class CountdownPanel;
class ImageView;
class InfoGroupBox;
class PictureBox;

// The controls of the game's window, named by their role; each keeps the name
// of the game's own form as its object name ("PaintBox1", "Image321" ...). The
// window owns them as its children; this only makes and arranges them.
struct FormControls {
  // Makes every control on `window`, shown or hidden as at the start.
  explicit FormControls(QWidget& window);

  // Sets the fonts and the look of the controls for `scale`, then places them.
  void ApplyScale(double scale);
  // Places the controls in the window at the current scale.
  void Arrange();
  double Scale() const { return scale; }
  // Resizes a window that is neither maximised nor full screen to the content at
  // `scale` (an invalid one counts as 1), keeping it on its screen.
  void SetScale(double scale);
  // Ctrl+Plus, Ctrl+Minus and Ctrl+0: a step larger (refused when the window
  // would no longer fit the screen, which the window then says for a few
  // seconds), a step smaller, or back to 1. Returns the new scale, nothing when
  // it stays as it was.
  std::optional<double> Zoom(quarvent::Zoom zoom);
  // Shows for a few seconds, in the window, that a larger step does not fit the screen.
  void ShowZoomRefused();
  // The client area the window could take: the screen's free area less the
  // window's frame, or the window itself while maximised or full screen.
  QSize RoomForContent() const;
  // The countdown shows the embedded "6" and "0" again.
  void ResetCountdownDigits();
  // Panel2 as the countdown a screen reader reads (accessibility.h).
  CountdownPanel& Countdown() const;

  QWidget& window;
  double scale = 1.0;
  BoardView* board = nullptr;            // PaintBox1
  QFrame* sidePanel = nullptr;           // Panel1
  QToolButton* doorButton = nullptr;     // SpeedButton1: all doors closed but one
  QPlainTextEdit* editLog = nullptr;     // Memo1: the map tools' code lines
  QPushButton* codeGenButton = nullptr;  // BitBtn3: the board as code lines
  ImageView* resetButton = nullptr;      // Image321
  ImageView* key = nullptr;              // Image322
  QFrame* countdownPanel = nullptr;      // Panel2
  PictureBox* tensDigit = nullptr;       // Image1
  PictureBox* unitsDigit = nullptr;      // Image2
  InfoGroupBox* infoGroup = nullptr;     // GroupBox1
  QLabel* authorLabel = nullptr;         // Label1
  QLabel* websiteLabel = nullptr;        // Label2
  QLabel* contactLabel = nullptr;        // Label4
  QLabel* solutionLabel = nullptr;       // Label5
  ImageView* winBanner = nullptr;        // Image323
  QLabel* pauseCover = nullptr;          // over the board while paused
  QLabel* winTime = nullptr;             // under the win banner: the game's time
  QLabel* zoomNote = nullptr;            // over the side panel: a larger step does not fit
  QTimer* zoomNoteTimer = nullptr;       // takes the note away again
};

}  // namespace quarvent
