// The window scale the player chose last, kept in the user's settings between runs.
#pragma once

#include <QString>
#include <optional>

namespace quarvent {

class TForm1;

// $XDG_CONFIG_HOME/quarvent/quarvent.conf (~/.config when that is not set), an INI file.
QString SettingsFile();

// The remembered scale; nothing when there is none, or the file is missing, damaged, not a
// plain file or larger than any file the game writes, or holds no valid step.
std::optional<double> RememberedScale();

// Sets the window's scale at start: `forThisRun` (--scale) or the remembered one, at most
// the largest that fits the screen; at 1 the window is left exactly as it is made. From here
// on the window's zoom keys remember what the player chooses.
void UseStartingScale(TForm1& form, std::optional<double> forThisRun);

// Keeps `scale` for the next start; a file that cannot be written costs only the memory.
void RememberScale(double scale);

}  // namespace quarvent
