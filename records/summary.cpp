// Sums the records file in one pass, keeping views into its text and no copy of a line.
#include "records/summary.h"

#include <string>
#include <unordered_set>

namespace quarvent::records {

Summary Summarize(std::string_view text, std::string_view building) {
  Summary summary;
  std::unordered_set<std::string_view> played;
  std::size_t next = 0;  // where the next of the last results goes, in a ring
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    const ParsedLine parsed = ParseRecord(line);
    if (parsed.verdict != LineVerdict::Read) {
      ++summary.skipped;
      continue;
    }
    const Record& r = parsed.record;
    const bool won = r.outcome == Outcome::Won;
    ++summary.totalGames;
    summary.totalWins += won ? 1 : 0;
    played.insert(r.building);
    if (r.building != building) continue;
    ++summary.games;
    if (won) {
      ++summary.wins;
      if (!summary.bestTenths || r.tenths < *summary.bestTenths) summary.bestTenths = r.tenths;
    }
    summary.last[next] = r;
    next = (next + 1) % kLastResults;
    if (summary.lastCount < kLastResults) ++summary.lastCount;
  }
  // Oldest first.
  if (summary.lastCount == kLastResults && next != 0) {
    std::array<Record, kLastResults> ordered{};
    for (std::size_t i = 0; i < kLastResults; ++i)
      ordered[i] = summary.last[(next + i) % kLastResults];
    summary.last = ordered;
  }
  summary.buildings = static_cast<int>(played.size());
  return summary;
}

}  // namespace quarvent::records
