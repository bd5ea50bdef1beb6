// Sums the records file in one pass, keeping views into its text and no copy of a line.
#include "records/summary.h"

#include <string>
#include <unordered_set>

#include "game/civil_date.h"

namespace quarvent::records {
namespace {

// An empty best takes the first time it meets; after that only a smaller one replaces it.
void KeepFaster(std::optional<std::int64_t>& best, std::int64_t tenths) {
  if (!best || tenths < *best) best = tenths;
}

// The day whose building of the day `r` won on that very day, if it did.
std::optional<std::int64_t> DailyWonOnItsDay(const Record& r) {
  if (!CountsAsWin(r) || !r.building.starts_with(kDailyPrefix)) return std::nullopt;
  const std::string_view date = r.building.substr(kDailyPrefix.size());
  // Compares just the date at the start of `when`: the building of 2024-05-01 won on 2024-05-02
  // adds nothing to the streak.
  if (r.when.substr(0, date.size()) != date) return std::nullopt;
  const std::optional<CivilDate> day = ParseDate(date);
  if (!day) return std::nullopt;
  return DaysSinceEpoch(*day);
}

// Walks back day by day until one is missing. With days 100 to 102 won, the streak is 3 on day 102
// and still 3 on day 103, but 0 on day 104.
int Streak(const std::unordered_set<std::int64_t>& wonDays, std::int64_t today, bool& todayWon) {
  todayWon = wonDays.contains(today);
  int streak = 0;
  for (std::int64_t day = todayWon ? today : today - 1; wonDays.contains(day); --day) ++streak;
  return streak;
}

}  // namespace

Summary Summarize(std::string_view text, const SummaryQuery& query) {
  Summary summary;
  std::unordered_set<std::string_view> played;
  std::unordered_set<std::int64_t> dailyWins;
  std::optional<std::int64_t> fastestHelped;
  std::size_t next = 0;  // where the next of the last results goes, in a ring
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    // A last line without a newline leaves the text empty, which ends the loop.
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    const ParsedLine parsed = ParseRecord(line);
    if (parsed.verdict != LineVerdict::Read) {
      ++summary.skipped;
      continue;
    }
    const Record& r = parsed.record;
    const bool won = CountsAsWin(r);
    ++summary.totalGames;
    summary.editedGames += r.edited ? 1 : 0;
    summary.totalWins += won ? 1 : 0;
    played.insert(r.building);
    if (won && !Helped(r) && r.difficulty) {
      KeepFaster(summary.bestOfDifficulty[static_cast<std::size_t>(*r.difficulty)], r.tenths);
    }
    // A set, so a day won twice counts once.
    if (const std::optional<std::int64_t> day = DailyWonOnItsDay(r)) dailyWins.insert(*day);
    // The figures above cover all buildings; those below only the one asked about. A query without
    // a difficulty matches only records without one.
    if (r.building != query.building || r.difficulty != query.difficulty) continue;
    ++summary.games;
    if (won) {
      ++summary.wins;
      KeepFaster(Helped(r) ? fastestHelped : summary.bestTenths, r.tenths);
    }
    // Once the ring is full, `next` is the oldest slot and is overwritten.
    summary.last[next] = r;
    next = (next + 1) % kLastResults;
    if (summary.lastCount < kLastResults) ++summary.lastCount;
  }
  // Oldest first.
  if (summary.lastCount == kLastResults && next != 0) {
    // After seven games, numbered 0 to 6, the slots hold 5, 6, 2, 3, 4 and `next` is 2; reading
    // from there gives 2 to 6. A ring not yet full is already in order.
    std::array<Record, kLastResults> ordered{};
    for (std::size_t i = 0; i < kLastResults; ++i)
      ordered[i] = summary.last[(next + i) % kLastResults];
    summary.last = ordered;
  }
  if (fastestHelped && (!summary.bestTenths || *fastestHelped < *summary.bestTenths)) {
    summary.bestHelpedTenths = fastestHelped;
  }
  summary.buildings = static_cast<int>(played.size());
  // Without a date that parses, the streak stays 0 and today's building not won.
  if (const std::optional<CivilDate> today = ParseDate(query.today)) {
    summary.streak = Streak(dailyWins, DaysSinceEpoch(*today), summary.todayWon);
  }
  return summary;
}

}  // namespace quarvent::records
