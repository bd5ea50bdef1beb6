// A long random drive of the rules, checking the game's invariants after every event.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace quarvent::soak {

// What a run did, and the first broken invariant if any.
struct SoakReport {
  std::uint64_t events = 0;
  std::uint64_t games = 0;
  std::uint64_t arrowTicks = 0;
  std::uint64_t moves = 0;  // arrow presses that moved the player
  std::uint64_t traps = 0;
  std::uint64_t escapes = 0;
  std::uint64_t wins = 0;
  std::uint64_t timeUps = 0;
  std::uint64_t resets = 0;
  std::uint64_t edits = 0;
  std::uint64_t countdownTicks = 0;
  int longestSlide = 0;  // cells one press moved the player
  std::string failure;   // empty when every invariant held
  std::uint64_t failedAtEvent = 0;
};

// Runs `events` random events from the seed. The events are those the window
// produces: key-polling ticks with any arrows pressed, run exactly as key polling
// runs them; clicks on the reset picture once it shows; countdown ticks while the
// countdown runs, ending the game at zero as the window does; and map edits by
// mouse on any pixel (also off the board) and the other map tools. A game that
// has ended is followed by a new one. `progress`, when given, counts the events.
SoakReport RunSoak(std::uint64_t events, std::uint64_t seed,
                   std::atomic<std::uint64_t>* progress = nullptr);

std::string Summary(const SoakReport& report);

}  // namespace quarvent::soak
