// The building of the day: its number comes from the local date alone, the same for every
// player on that date wherever they are, and another on every other date.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>

#include "game/civil_date.h"
#include "generator/daily.h"

namespace quarvent::generator {
namespace {

// The process's time zone, from a POSIX TZ text (no zone files needed), until destroyed.
class InTimeZone {
 public:
  explicit InTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }
  ~InTimeZone() {
    unsetenv("TZ");
    tzset();
  }
};

// Players 25 hours apart (UTC+14 and UTC-11) meet the same date at different
// moments; each gets that date's number and building.
TEST(DailyBuilding, TheSameDateGivesTheSameNumberInEveryTimeZone) {
  constexpr std::time_t kMidnightUtc = 1'797'552'000;  // 2026-12-18 00:00 UTC
  const struct {
    const char* zone;
    std::time_t at;
  } players[] = {
      {"UTC0", kMidnightUtc + 12 * 3600},
      {"KIRI-14", kMidnightUtc - 13 * 3600},  // already the 18th, 11:00 there
      {"SAMT11", kMidnightUtc + 30 * 3600},   // still the 18th, 19:00 there
      {"CET-1CEST,M3.5.0,M10.5.0/3", kMidnightUtc + 22 * 3600},
  };
  std::set<std::uint64_t> numbers;
  for (const auto& player : players) {
    SCOPED_TRACE(player.zone);
    const InTimeZone zone(player.zone);
    const CivilDate today = LocalDate(player.at);
    EXPECT_EQ(DateText(today), "2026-12-18");
    numbers.insert(DailyNumber(today));
  }
  EXPECT_EQ(numbers.size(), 1u);
  const std::optional<DailyBuilding> building = GenerateDailyBuilding({2026, 12, 18});
  ASSERT_TRUE(building);
  EXPECT_EQ(building->number, *numbers.begin());
  EXPECT_EQ(building->building.level, GenerateBuilding(building->number, kDailyDifficulty)->level);
}

// Every day of ten years has a number of its own, below a billion, and the
// first leap day and the turn of a year are days like the others.
TEST(DailyBuilding, EveryDateHasANumberOfItsOwn) {
  std::set<std::uint64_t> numbers;
  const std::int64_t first = DaysSinceEpoch({2024, 1, 1});
  constexpr int kDays = 3653;
  for (int day = 0; day < kDays; ++day) {
    const CivilDate date = DateFromDays(first + day);
    ASSERT_EQ(DaysSinceEpoch(date), first + day) << DateText(date);
    ASSERT_EQ(ParseDate(DateText(date)), date) << DateText(date);
    const std::uint64_t number = DailyNumber(date);
    EXPECT_LT(number, 1'000'000'000u);
    numbers.insert(number);
  }
  EXPECT_EQ(numbers.size(), std::size_t(kDays));
  EXPECT_EQ(DateText(DateFromDays(DaysSinceEpoch({2024, 2, 28}) + 1)), "2024-02-29");
  EXPECT_EQ(DateText(DateFromDays(DaysSinceEpoch({2026, 12, 31}) + 1)), "2027-01-01");
  for (const char* wrong : {"2026-02-29", "2026-13-01", "2026-00-10", "2026-1-01", "26-01-01",
                            "2026-01-01 ", "0000-01-01", "2026/01/01"}) {
    EXPECT_FALSE(ParseDate(wrong)) << wrong;
  }
}

}  // namespace
}  // namespace quarvent::generator
