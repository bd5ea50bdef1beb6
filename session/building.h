// A building a run plays: its level and how the title and the records name it.
#pragma once

#include <string>

#include "game/board.h"

namespace quarvent {

struct Building {
  TMap level;
  std::string title;  // UTF-8, for the title ("Gebäude 7", "my.txt"); empty for the built-in one
  std::string recordName = "builtin";  // for the records: builtin, random:N or sha256:HEX
  // A building the player chose (and every generated one) starts again after
  // the game-over message; the built-in building ends the program instead.
  bool playAgainAfterGameOver = false;
};

}  // namespace quarvent
