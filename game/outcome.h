// How a game ended, as the rules decide it and its record keeps it.
#pragma once

namespace quarvent {

enum class Outcome {
  Won,     // reached the exit in the escape phase
  Lost,    // the countdown ran out
  GaveUp,  // the player took the next building and confirmed giving this one up
  Quit,    // the window closed while the game was going on
};

}  // namespace quarvent
