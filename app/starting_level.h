// The building a run plays: the built-in one, one drawn in a file, or a generated one.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "game/board.h"
#include "game/civil_date.h"
#include "game/difficulty.h"
#include "session/building.h"
#include "session/building_source.h"

namespace quarvent {

struct StartingLevel {
  std::optional<TMap> level;  // nothing when the building was refused
  std::string output;         // for standard output: a fresh building's number
  std::string errors;         // for standard error: why the building was refused or cannot be won
  QString building;           // for the title: "Gebäude N" or the drawing's file name; empty for
                              // the built-in building
  std::string recordName = "builtin";    // for the records: random:N, daily:DATE or sha256:HEX
  std::optional<Difficulty> difficulty;  // of a generated building
  std::int32_t escapeSeconds = kCountdownSeconds;

  // The building to play; a chosen one starts again after the game-over message.
  Building ToBuilding() const {
    return Building{*level,     building.toStdString(), recordName, !building.isEmpty(),
                    difficulty, escapeSeconds};
  }
};

// Chooses the building from the options, in the player's language. A drawing
// that the level check refuses yields its problems, "FILE:LINE:COLUMN: ..." one
// per line; one that passes but cannot be won plays, with one line saying why.
// --random without a number takes `freshSeed()` and tells it as "Gebäude N",
// so that 'quarvent --random N' plays that building again. --random's building
// is of `difficulty`; --daily's of the day `today` unless a date was given.
StartingLevel ChooseLevel(const CommandLine& options, Difficulty difficulty,
                          std::uint64_t (*freshSeed)(), CivilDate today);
StartingLevel ChooseLevel(const CommandLine& options, Difficulty difficulty);

// The buildings the game brings on the way (N, D, a typed number): generated
// and proven, titled with their number and difficulty. A fresh number is told
// on standard output as --random tells it.
class GeneratedBuildings : public BuildingSource {
 public:
  explicit GeneratedBuildings(std::uint64_t (*freshSeed)());
  GeneratedBuildings();
  std::optional<Building> Fresh(Difficulty difficulty) override;
  std::optional<Building> Numbered(std::uint64_t number, Difficulty difficulty) override;
  std::optional<Building> OfTheDay(CivilDate date) override;

 private:
  std::uint64_t (*freshSeed_)();
};

}  // namespace quarvent
