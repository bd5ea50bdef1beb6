// A building source for tests: hands out the buildings it is given and writes down each request.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/building_source.h"

namespace quarvent::testing {

class FixedBuildings : public BuildingSource {
 public:
  // Every request is answered with `building`, its difficulty and escape time
  // set as asked; without one, requests have no building.
  explicit FixedBuildings(std::optional<Building> building = std::nullopt)
      : building_(std::move(building)) {}

  // "fresh easy", "number 7 hard", "day 2026-12-18".
  std::vector<std::string> asked;

  std::optional<Building> Fresh(Difficulty difficulty) override {
    asked.push_back("fresh " + std::string(DifficultyName(difficulty)));
    return At(difficulty);
  }
  std::optional<Building> Numbered(std::uint64_t number, Difficulty difficulty) override {
    asked.push_back("number " + std::to_string(number) + " " +
                    std::string(DifficultyName(difficulty)));
    return At(difficulty);
  }
  std::optional<Building> OfTheDay(CivilDate date) override {
    asked.push_back("day " + DateText(date));
    return At(Difficulty::Normal);
  }

 private:
  std::optional<Building> At(Difficulty difficulty) const {
    if (!building_) return std::nullopt;
    Building building = *building_;
    building.difficulty = difficulty;
    building.escapeSeconds = EscapeSeconds(difficulty);
    return building;
  }

  std::optional<Building> building_;
};

}  // namespace quarvent::testing
