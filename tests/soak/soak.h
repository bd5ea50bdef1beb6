// A long random drive of a session, checking the game's invariants after every event.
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

// Runs `events` random events from the seed through a session, as the window
// hands them over: key-polling ticks with any arrows pressed; clicks on the reset
// picture once it shows; countdown seconds falling due while the countdown runs;
// the other keys (pause, controls, records, next building); answers to what is
// pending, not always at once; and map edits by mouse on any pixel (also off the
// board) and the other map tools. A game that has ended is followed by another
// building, with presses made just before it that must not move it; a run that
// the game-over message ended, by a new run. `progress`, when given, counts the
// events.
SoakReport RunSoak(std::uint64_t events, std::uint64_t seed,
                   std::atomic<std::uint64_t>* progress = nullptr);

std::string Summary(const SoakReport& report);

}  // namespace quarvent::soak
