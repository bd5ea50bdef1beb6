// The widget style of the game: Fusion, with plain dialog buttons.
#pragma once

#include <QProxyStyle>

class QApplication;

namespace quarvent {

// Fusion everywhere, but the buttons of message boxes carry only their text,
// as a plain system message does.
class GameStyle : public QProxyStyle {
  Q_OBJECT

 public:
  GameStyle();

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
};

// The game's style and the free counterparts of the fonts the window was designed with.
void UseGameLook(QApplication& app);

}  // namespace quarvent
