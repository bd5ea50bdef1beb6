// What the records say: this building's games, wins, best time and last results, and the totals.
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

struct Summary {
  // The building asked about.
  int games = 0;
  int wins = 0;
  std::optional<std::int64_t> bestTenths;  // the fastest win
  // Its last results, oldest first; views into the text summed.
  std::array<Record, kLastResults> last{};
  std::size_t lastCount = 0;
  // Every building.
  int totalGames = 0;
  int totalWins = 0;
  int buildings = 0;  // how many different buildings were played
  // Lines that could not be read: damaged, or from a later version.
  int skipped = 0;
};

// Sums the lines of `text` (whole lines, each ending in a newline, as
// ReadRecordsFile gives them) for `building`.
Summary Summarize(std::string_view text, std::string_view building);

}  // namespace quarvent::records
