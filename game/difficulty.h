// The three difficulties of generated buildings and the escape time each one gives.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quarvent {

enum class Difficulty : std::uint8_t { Easy, Normal, Hard };

inline constexpr std::array<Difficulty, 3> kDifficulties = {Difficulty::Easy, Difficulty::Normal,
                                                            Difficulty::Hard};

// The seconds of the escape countdown. The built-in building and drawn ones
// give the normal 60.
constexpr std::int32_t EscapeSeconds(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy:
      return 90;
    case Difficulty::Normal:
      return 60;
    case Difficulty::Hard:
      return 45;
  }
  return 60;
}

// As the command line, the settings and the records write it.
constexpr std::string_view DifficultyName(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy:
      return "easy";
    case Difficulty::Normal:
      return "normal";
    case Difficulty::Hard:
      return "hard";
  }
  return "normal";
}

constexpr std::optional<Difficulty> ParseDifficulty(std::string_view name) {
  for (const Difficulty difficulty : kDifficulties) {
    if (DifficultyName(difficulty) == name) return difficulty;
  }
  return std::nullopt;
}

}  // namespace quarvent
