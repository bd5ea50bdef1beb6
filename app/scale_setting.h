// The window scale the player chose last, kept in the user's settings between runs.
#pragma once

#include <optional>

#include "app/settings.h"

namespace quarvent {

class TForm1;

// The remembered scale; nothing when there is none, or the file is missing, damaged, not a
// plain file or larger than any file the game writes, or holds no valid step. The value is
// one number, read as text: nothing in the file is ever handed to a deserialiser.
std::optional<double> RememberedScale(const SettingsStore& settings);
std::optional<double> RememberedScale();  // from the file as it is now

// Sets the window's scale at start: `forThisRun` (--scale), else the remembered one, else
// the first start's step for the screen (FirstStartScale), at most the largest that fits the
// screen; at 1 the window is left exactly as it is made. From here
// on the window's zoom keys remember what the player chooses.
void UseStartingScale(TForm1& form, std::optional<double> forThisRun);

// Keeps `scale` for the next start; a file that cannot be written costs one line on
// standard error, and the next choice tries again.
void RememberScale(SettingsStore& settings, double scale);
void RememberScale(double scale);  // into the file as it is now

}  // namespace quarvent
