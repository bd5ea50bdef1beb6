// Fusion without icons on dialog buttons or selectable message texts, and the fonts the window
// asks for.
#include "window/game_style.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include "l10n/language.h"
#include "l10n/translation.h"

namespace quarvent {
namespace {

// The Noto CJK face of the player's language, from Debian's fonts-noto-cjk; empty for
// languages written in other scripts.
QString CjkFace(bool serif) {
  const QString kind = serif ? QStringLiteral("Serif") : QStringLiteral("Sans");
  switch (l10n::CurrentLanguage()) {
    case l10n::Language::ChineseSimplified:
      return QStringLiteral("Noto %1 CJK SC").arg(kind);
    case l10n::Language::Japanese:
      return QStringLiteral("Noto %1 CJK JP").arg(kind);
    case l10n::Language::Korean:
      return QStringLiteral("Noto %1 CJK KR").arg(kind);
    default:
      return {};
  }
}

}  // namespace

QStringList FontFamilies(const QString& designed, bool serif) {
  QStringList families{designed};
  if (const QString face = CjkFace(serif); !face.isEmpty()) {
    // A list of families is matched family by family, without the designed face's
    // substitute: it is named, so that Latin letters keep it and only the rest take the
    // CJK face.
    families << QFont::substitutes(designed) << face;
  }
  return families;
}

GameStyle::GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int GameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
  // A message's text is read, not selected, as in the message boxes the game was made with.
  // Fusion would make it selectable by mouse, and a selectable label lays its text out as a
  // rich-text document at each size asked: opening the records' message took half again as long.
  if (hint == SH_MessageBox_TextInteractionFlags) return int(Qt::NoTextInteraction);
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void UseGameLook(QApplication& app) {
  app.setStyle(new GameStyle);
  // The window names the fonts it was designed with; these are their
  // metric-compatible (or closest) free counterparts.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  // Message boxes, menus and the line to type into use the application's font.
  if (const QString face = CjkFace(false); !face.isEmpty()) {
    QFont font = QApplication::font();
    font.setFamilies(QStringList{font.family(), face});
    app.setFont(font);
  }
}

}  // namespace quarvent
