// The difficulty the player chose last in the menu, kept in the user's settings between runs.
#pragma once

#include <optional>

#include "app/settings.h"
#include "game/difficulty.h"

namespace quarvent {

class TForm1;

// The remembered difficulty; nothing when there is none or the file holds no
// valid name (easy, normal, hard).
std::optional<Difficulty> RememberedDifficulty(const SettingsStore& settings);
std::optional<Difficulty> RememberedDifficulty();  // from the file as it is now

// From here on the difficulty the player chooses in the window's menu is
// remembered; a file that cannot be written costs one line on standard error,
// and the next choice tries again.
void RememberDifficultyChoices(TForm1& form);

}  // namespace quarvent
