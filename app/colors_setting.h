// The board's look the player chose last (C or the menu), kept in the user's settings between
// runs.
#pragma once

#include <optional>

#include "app/settings.h"
#include "window/board_colors.h"

namespace quarvent {

class TForm1;

// The remembered look; nothing when there is none or the file holds no valid
// name (standard, safe): the game then shows the standard look.
std::optional<BoardLook> RememberedLook(const SettingsStore& settings);

// Sets the board's look at start: `forThisRun` (--colors) or the remembered
// one, else the standard look. From here on the look the player switches to
// is remembered; a file that cannot be written costs one line on standard
// error, and the next choice tries again.
void UseStartingLook(TForm1& form, std::optional<BoardLook> forThisRun);

}  // namespace quarvent
