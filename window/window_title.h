// The game window's title: the game's own, then the building and the notes the player should
// see, short enough for a title bar to show whole.
#pragma once

#include <QString>
#include <QStringList>

namespace quarvent {

// The described title alone for the built-in building with nothing to note. With a building
// (its number, the day) or notes (mute, hints, an edited board) the whole title when a title
// bar `windowWidth` pixels wide shows it whole; else the game's name with the building and the
// notes, as a window manager would cut a longer title in its middle, where the number stands.
QString WindowTitle(const QString& building, const QStringList& notes, int windowWidth);

}  // namespace quarvent
