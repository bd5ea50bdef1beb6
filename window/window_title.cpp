// The game window's title, kept whole in its title bar.
#include "window/window_title.h"

#include "window/form_texts.h"
#include "window/message_box.h"

namespace quarvent {
namespace {

// "… Problem - Nr. 7 – schwer – stumm": the building after a hyphen, as the game's own title
// has it, the notes after dashes.
QString Joined(QString title, const QString& building, const QStringList& notes) {
  const auto add = [&title](const QString& separator, const QString& part) {
    if (!title.endsWith(QLatin1Char(' '))) title += QLatin1Char(' ');
    title += separator + part;
  };
  if (!building.isEmpty()) add(QStringLiteral("- "), building);
  for (const QString& note : notes) add(QStringLiteral("– "), note);
  return title;
}

}  // namespace

QString WindowTitle(const QString& building, const QStringList& notes, int windowWidth) {
  const QString whole = Joined(ui::Text(ui::kWindowTitle), building, notes);
  if ((building.isEmpty() && notes.isEmpty()) || MessageBoxMinimumWidth(whole) <= windowWidth) {
    return whole;
  }
  // "Quarvent - Nr. 7 – schwer – stumm", "Quarvent - stumm".
  QStringList parts = notes;
  if (!building.isEmpty()) parts.prepend(building);
  return QStringLiteral("Quarvent - ") + parts.join(QStringLiteral(" – "));
}

}  // namespace quarvent
