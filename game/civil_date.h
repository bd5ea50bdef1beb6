// Calendar dates without a time of day: the local date, its text, and days counted between them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace quarvent {

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  friend constexpr bool operator==(CivilDate, CivilDate) = default;
};

// Days since 1970-01-01 in the proleptic Gregorian calendar (negative before it).
constexpr std::int64_t DaysSinceEpoch(CivilDate date) {
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear =
      (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

constexpr CivilDate DateFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = int(mp < 10 ? mp + 3 : mp - 9);
  return {int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

// "2026-12-18".
inline std::string DateText(CivilDate date) {
  // Room for any int in each field, so the text is never cut.
  char text[40] = {};
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// Exactly "YYYY-MM-DD" naming a day that exists, from year 1 to 9999.
constexpr std::optional<CivilDate> ParseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int values[3] = {};
  const int starts[3] = {0, 5, 8};
  const int lengths[3] = {4, 2, 2};
  for (int f = 0; f < 3; ++f) {
    for (int i = 0; i < lengths[f]; ++i) {
      const char c = text[std::size_t(starts[f] + i)];
      if (c < '0' || c > '9') return std::nullopt;
      values[f] = values[f] * 10 + (c - '0');
    }
  }
  const CivilDate date{values[0], values[1], values[2]};
  if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1) return std::nullopt;
  // A day that does not exist (the 30th of February) comes back as another one.
  if (DateFromDays(DaysSinceEpoch(date)) != date) return std::nullopt;
  return date;
}

// The date at `when` where the player is (the TZ of the process).
inline CivilDate LocalDate(std::time_t when) {
  std::tm local = {};
  localtime_r(&when, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace quarvent
