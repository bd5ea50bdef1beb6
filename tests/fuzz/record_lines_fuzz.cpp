// Fuzz target: any bytes as a records file, summed; every line of the current version that reads
// writes back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/record_line.h"
#include "records/summary.h"

// Checks the input twice, first the counts of its summary against each other, then line by line
// through parser and formatter; a broken rule traps, so the fuzzer sees a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quarvent::records;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Summary summary = Summarize(text, {"builtin", std::nullopt, "2026-03-01"});
  // A best time, helped or not, must exist exactly when a game was won.
  if (summary.games > summary.totalGames || summary.wins > summary.games ||
      summary.totalWins > summary.totalGames || summary.lastCount > kLastResults ||
      summary.skipped < 0 ||
      ((summary.bestTenths || summary.bestHelpedTenths) != (summary.wins > 0)) ||
      (summary.todayWon && summary.streak < 1) || summary.streak > summary.totalWins)
    __builtin_trap();
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t newline = rest.find('\n');
    const std::string_view line = rest.substr(0, newline);
    // Without the npos case, npos + 1 would wrap to 0 and the last line would come round forever.
    rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
    const ParsedLine parsed = ParseRecord(line);
    // The newline cut off above is added back, as FormatRecord's text must end with one.
    if (parsed.verdict == LineVerdict::Read && line.starts_with("3 ") &&
        FormatRecord(parsed.record) != std::string(line) + "\n")
      __builtin_trap();
  }
  return 0;
}
