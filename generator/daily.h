// The building of the day: one generated building for each date, the same for every player.
#pragma once

#include <cstdint>
#include <optional>

#include "game/civil_date.h"
#include "generator/generator.h"

namespace quarvent::generator {

// The difficulty the building of the day is played at.
inline constexpr Difficulty kDailyDifficulty = Difficulty::Normal;

// The day's candidate numbers, from the date alone (no clock, no place):
// below a billion like the numbers N gives, and far apart for neighbouring days.
std::uint64_t DailyNumber(CivilDate date, int attempt = 0);

struct DailyBuilding {
  std::uint64_t number = 0;  // the building's number, as --random takes it
  Building building;
};

// The building of `date`: the first of the day's numbers that gives one.
std::optional<DailyBuilding> GenerateDailyBuilding(CivilDate date);

}  // namespace quarvent::generator
