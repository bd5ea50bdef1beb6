// Fusion without icons on dialog buttons, and the fonts the window asks for.
#include "window/game_style.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace quarvent {

GameStyle::GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int GameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void UseGameLook(QApplication& app) {
  app.setStyle(new GameStyle);
  // The window names the fonts it was designed with; these are their
  // metric-compatible (or closest) free counterparts.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

}  // namespace quarvent
