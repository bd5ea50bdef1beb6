// Where the buildings after the first come from: a fresh one, one by its number, the day's.
#pragma once

#include <cstdint>
#include <optional>

#include "game/civil_date.h"
#include "game/difficulty.h"
#include "session/building.h"

namespace quarvent {

// Each call makes and proves a building (a few milliseconds at most) or has
// none. The program's own source generates them (app/); tests hand in fixed ones.
class BuildingSource {
 public:
  virtual ~BuildingSource() = default;
  // N: a building of a fresh number at `difficulty`.
  virtual std::optional<Building> Fresh(Difficulty difficulty) = 0;
  // A number the player typed, at `difficulty`.
  virtual std::optional<Building> Numbered(std::uint64_t number, Difficulty difficulty) = 0;
  // D: the building of the day `date`.
  virtual std::optional<Building> OfTheDay(CivilDate date) = 0;
};

}  // namespace quarvent
