// The widget style of the game: Fusion, with plain dialog buttons.
#pragma once

#include <QProxyStyle>

class QApplication;

namespace quarvent {

// Fusion everywhere, but the buttons of message boxes carry only their text and
// the message is not selectable, as a plain system message does.
class GameStyle : public QProxyStyle {
  Q_OBJECT

 public:
  GameStyle();

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
};

// The game's style and the free counterparts of the fonts the window was designed with.
// In Chinese, Japanese and Korean the application's font names the Noto CJK face of the
// language after its own, so that no text waits for the system to search a font for it.
void UseGameLook(QApplication& app);

// The families a font of the window asks for: `designed` ("MS Sans Serif", "Times New Roman"),
// then in Chinese, Japanese and Korean the Noto CJK face of the language (sans or serif) for
// the letters the designed face lacks.
QStringList FontFamilies(const QString& designed, bool serif);

}  // namespace quarvent
