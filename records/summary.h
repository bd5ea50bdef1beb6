// What the records say: this building's games, wins, best times and last results, the best
// times of each difficulty, the building of the day's streak, and the totals.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "records/record_line.h"

namespace quarvent::records {

// How many of a building's last results are kept for showing.
inline constexpr std::size_t kLastResults = 5;

// What the summary is asked about.
struct SummaryQuery {
  SummaryQuery(std::string_view building, std::optional<Difficulty> difficulty = std::nullopt,
               std::string_view today = {})
      : building(building), difficulty(difficulty), today(today) {}

  std::string_view building;             // as the records name it
  std::optional<Difficulty> difficulty;  // the building's; none for the built-in one and drawings
  std::string_view today;  // the local date, YYYY-MM-DD; empty for no figures of the day
};

// A best time counts only games won without help: no hint and nothing taken back.
constexpr bool Helped(const Record& record) { return record.hints > 0 || record.undos > 0; }

struct Summary {
  // The building asked about, at its difficulty. An edited game counts as a
  // game, never as a win or a best time (see CountsAsWin).
  int games = 0;
  int wins = 0;
  std::optional<std::int64_t> bestTenths;  // the fastest win without help
  // The fastest win with help, when there is one faster than the best without.
  std::optional<std::int64_t> bestHelpedTenths;
  // Its last results, oldest first; views into the text summed.
  std::array<Record, kLastResults> last{};
  std::size_t lastCount = 0;
  // Every building.
  int totalGames = 0;
  int totalWins = 0;
  int buildings = 0;  // how many different buildings were played
  // The fastest win without help of every building of each difficulty.
  std::array<std::optional<std::int64_t>, 3> bestOfDifficulty{};
  // The building of the day: today's won, and how many days in a row up to
  // today (or yesterday, while today's is still open) each day's was won on its day.
  bool todayWon = false;
  int streak = 0;
  // Games of every building played on a board changed with the map tools.
  int editedGames = 0;
  // Lines that could not be read: damaged, or from a later version.
  int skipped = 0;
};

// Sums the lines of `text` (whole lines, each ending in a newline, as
// ReadRecordsFile gives them).
Summary Summarize(std::string_view text, const SummaryQuery& query);

}  // namespace quarvent::records
