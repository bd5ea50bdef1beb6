// The record of a game that has just ended, from the rules' state, as its line.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "game/difficulty.h"
#include "game/rules.h"

namespace quarvent::records {

// The local time `when` as a record writes it: 2024-05-01T12:34:56+0200.
std::string RecordTime(std::time_t when);

// The line for the game that `game` has just ended, played in `building`
// (builtin, random:N, daily:DATE or sha256:HEX) at `difficulty` (none for the
// built-in building and drawings), ended at `when`.
std::string GameRecordLine(const Game& game, std::string_view building,
                           std::optional<Difficulty> difficulty, std::time_t when);

}  // namespace quarvent::records
