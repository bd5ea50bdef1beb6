// One game's record as one line of text: written, and read back from a file that may be damaged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/difficulty.h"
#include "game/outcome.h"

namespace quarvent::records {

// The version of the line written; lines of versions 1 and 2 are read too,
// and a line of a later version is skipped.
inline constexpr int kLineVersion = 3;
// How a building of the day is named: daily:YYYY-MM-DD.
inline constexpr std::string_view kDailyPrefix = "daily:";
// Longer lines are damaged: no valid line comes near it.
inline constexpr std::size_t kMaxLineLength = 256;

// One ended game. The texts are views; the line they were read from (or the
// caller's strings) must outlive the record.
struct Record {
  std::string_view when;      // local time with its offset: 2024-05-01T12:34:56+0200
  std::string_view building;  // builtin, random:N, daily:YYYY-MM-DD or sha256:HEX (of a drawing)
  Outcome outcome = Outcome::Quit;
  std::int64_t tenths = 0;                  // tenths of a second from the first move to the end
  std::optional<std::int32_t> secondsLeft;  // on the countdown, at a win
  std::int32_t hints = 0;
  std::int32_t resets = 0;
  std::int32_t undos = 0;                // steps and resets taken back
  std::optional<Difficulty> difficulty;  // of a generated building; none for the others
  // The board was changed with the map tools: the game is no win of the building.
  bool edited = false;
};

// A game that counts as a win of its building: won on the board as built.
constexpr bool CountsAsWin(const Record& record) {
  return record.outcome == Outcome::Won && !record.edited;
}

// "3 WHEN BUILDING OUTCOME SECONDS LEFT HINTS RESETS UNDOS DIFFICULTY EDITED\n",
// fields apart by one space: SECONDS with one decimal (83.4), LEFT "-" unless
// the game was won, DIFFICULTY easy, normal, hard or "-", EDITED "edited" or
// "-". Version 2 lines end after DIFFICULTY (never edited), version 1 lines
// after RESETS: no undos, no difficulty.
std::string FormatRecord(const Record& record);

enum class LineVerdict { Read, Damaged, Newer };
struct ParsedLine {
  LineVerdict verdict = LineVerdict::Damaged;
  Record record;  // when Read
};
// Reads one line without its newline. Anything that is not exactly a line
// of this version is Damaged, or Newer when it starts with a later version.
ParsedLine ParseRecord(std::string_view line);

// Whether `building` is a building's name as the file writes it.
bool ValidBuilding(std::string_view building);

}  // namespace quarvent::records
