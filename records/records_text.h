// The records in the player's words: the S message and the line under the win banner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/message.h"
#include "records/summary.h"

namespace quarvent::records {

// The context under which these texts are translated.
inline constexpr const char* kRecordsTextContext = "Records";

// A time as "83,4 s" (the decimal sign is the language's).
Message TimeText(std::int64_t tenths);

// The S message, one Message per line: this building's games, wins, best
// times and last results (each with its hints, resets and steps taken back,
// and an edited game marked as such),
// then the best times of each difficulty, the building of the day (when
// `daily`), every building's totals, then any lines skipped and a reason the
// file could not be read.
std::vector<Message> RecordsMessage(const Summary& summary, bool daily,
                                    const std::optional<std::string>& error);
// Shown instead when the game keeps no records.
Message RecordsOffMessage();

// Under the win banner: the game's time and whether it is this building's best
// (`previousBest` is the best without help before this game; nothing for
// none). A game won with help (`helped`: a hint or a step taken back) is no
// best time. Without records (`recordsKept` false) only the time.
Message WinTimeMessage(std::int64_t tenths, std::optional<std::int64_t> previousBest, bool helped,
                       bool recordsKept);
// Under the win banner of a game won on a board changed with the map tools:
// its time, and that it counts as no win of the building.
Message EditedWinTimeMessage(std::int64_t tenths);

}  // namespace quarvent::records
