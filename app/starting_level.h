// The building a run plays: the built-in one, one drawn in a file, or a generated one.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "game/board.h"
#include "session/building.h"

namespace quarvent {

struct StartingLevel {
  std::optional<TMap> level;  // nothing when the building was refused
  std::string output;         // for standard output: a fresh building's number
  std::string errors;         // for standard error: why the building was refused or cannot be won
  QString building;           // for the title: "Gebäude N" or the drawing's file name; empty for
                              // the built-in building
  std::string recordName = "builtin";  // for the records: random:N or sha256:HEX of the drawing

  // The building to play; a chosen one starts again after the game-over message.
  Building ToBuilding() const {
    return Building{*level, building.toStdString(), recordName, !building.isEmpty()};
  }
};

// Chooses the building from the options, in the player's language. A drawing
// that the level check refuses yields its problems, "FILE:LINE:COLUMN: ..." one
// per line; one that passes but cannot be won plays, with one line saying why.
// --random without a number takes `freshSeed()` and tells it as "Gebäude N",
// so that 'quarvent --random N' plays that building again.
StartingLevel ChooseLevel(const CommandLine& options, std::uint64_t (*freshSeed)());
StartingLevel ChooseLevel(const CommandLine& options);

// The next building (N): a generated one with a fresh number, told on standard
// output as --random tells it. Nothing when no number gave a building.
std::optional<Building> NextGeneratedBuilding(std::uint64_t (*freshSeed)());
std::optional<Building> NextGeneratedBuilding();

}  // namespace quarvent
