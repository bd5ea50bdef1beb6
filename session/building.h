// A building a run plays: its level, its escape time and how the title and the records name it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/board.h"
#include "game/difficulty.h"
#include "game/level.h"
#include "game/rules.h"

namespace quarvent {

struct Building {
  TMap level;
  std::string title;  // UTF-8, for the title ("Gebäude 7 – leicht", "my.txt"); empty for the
                      // built-in one
  std::string recordName = "builtin";  // for the records: builtin, random:N, daily:DATE, sha256:HEX
  // A building the player chose (and every generated one) starts again after
  // the game-over message; the built-in building ends the program instead.
  bool playAgainAfterGameOver = false;
  // A generated building's difficulty; none for the built-in one and drawings.
  std::optional<Difficulty> difficulty;
  // The countdown's seconds once the escape begins.
  std::int32_t escapeSeconds = kCountdownSeconds;
};

// The building the game plays without options.
inline Building BuiltInBuilding() {
  Building building;
  building.level = BuildLevel();
  return building;
}

}  // namespace quarvent
