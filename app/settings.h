// The player's settings file: where it is, and saving it, telling on standard error when that
// fails.
#pragma once

#include <QString>

#include "files/settings_store.h"

namespace quarvent {

// $XDG_CONFIG_HOME/quarvent/quarvent.conf (~/.config when that is not set).
QString SettingsFile();

// The settings as the file holds them now.
SettingsStore LoadSettings();

// Saves what was set; when the file cannot be written (its lock is taken, the
// disk is full, something else stands in its place) says so in one line on
// standard error. What was set is kept for this run and goes in with the next
// save. Never waits: a lock that cannot be had at once is given up.
void SaveSettings(SettingsStore& settings);

}  // namespace quarvent
