// The arrow presses waiting for the key-polling tick, kept in the order they were made.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/arrow.h"

namespace quarvent {

// A press that has waited this long for a tick (a window the system froze, with
// the presses of those seconds arriving at once) is dropped rather than
// replayed as a long burst of moves. The time the game cannot take presses (a
// message is open, the game has not started yet) does not count.
inline constexpr std::int64_t kPressLifetimeMs = 3000;
// No more presses wait than this; further ones are dropped until ticks have
// taken some. A tick takes up to four, so a full queue is gone within a second.
inline constexpr std::size_t kMostWaitingPresses = 128;

// Every press is kept until a tick moves it. A tick moves each arrow at most
// once: a second press of an arrow waits for the next tick, and so do all
// presses made after it, so the moves keep the order of the presses. Presses
// made at the same moment were truly simultaneous; among them the tick's own
// order (down, right, up, left) decides. Nothing is allocated.
class ArrowPresses {
 public:
  // A press made at `madeMs` on the window's clock. Returns false when it was
  // dropped because the queue is full.
  bool Add(Arrow arrow, std::int64_t madeMs);
  // A tick begins at `nowMs`: presses that waited longer than the lifetime
  // since `countFromMs` (or since they were made, if later) are dropped, and
  // every arrow may move once again.
  void StartTick(std::int64_t nowMs, std::int64_t countFromMs);
  // The arrow of the next press this tick moves, taken from the queue; nothing
  // when the tick has no more to move.
  std::optional<Arrow> TakeNext();
  void Clear() { count_ = 0; }
  bool Empty() const { return count_ == 0; }
  std::size_t Count() const { return count_; }

 private:
  struct Press {
    Arrow arrow = Arrow::Down;
    std::int64_t madeMs = 0;
  };

  std::array<Press, kMostWaitingPresses> presses_{};
  std::size_t count_ = 0;
  std::array<bool, 4> movedThisTick_{};
};

}  // namespace quarvent
