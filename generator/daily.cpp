// Derives the day's building number from the date and generates it.
#include "generator/daily.h"

#include "generator/random.h"

namespace quarvent::generator {
namespace {

// Almost every number gives a building; a few more make sure one comes.
constexpr int kAttempts = 8;

}  // namespace

std::uint64_t DailyNumber(CivilDate date, int attempt) {
  // The generator's own numbers: fixed on every machine and library.
  Random random(std::uint64_t(DaysSinceEpoch(date)) * 16 + std::uint64_t(attempt));
  return random.Below(1'000'000'000);
}

std::optional<DailyBuilding> GenerateDailyBuilding(CivilDate date) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::uint64_t number = DailyNumber(date, attempt);
    if (std::optional<Building> building = GenerateBuilding(number, kDailyDifficulty)) {
      return DailyBuilding{number, std::move(*building)};
    }
  }
  return std::nullopt;
}

}  // namespace quarvent::generator
