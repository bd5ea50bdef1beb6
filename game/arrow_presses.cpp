// The queue of arrow presses: kept in order, bounded in number and age, taken tick by tick.
#include "game/arrow_presses.h"

#include <algorithm>

namespace quarvent {

bool ArrowPresses::Add(Arrow arrow, std::int64_t madeMs) {
  if (count_ == presses_.size()) return false;
  presses_[count_++] = Press{arrow, madeMs};
  return true;
}

void ArrowPresses::StartTick(std::int64_t nowMs, std::int64_t countFromMs) {
  const auto end = std::remove_if(presses_.begin(), presses_.begin() + count_, [&](const Press& p) {
    return nowMs - std::max(p.madeMs, countFromMs) > kPressLifetimeMs;
  });
  count_ = static_cast<std::size_t>(end - presses_.begin());
  movedThisTick_ = {};
}

// The presses made at the same moment as the first one waiting are one group;
// of them the arrow first in the tick's order goes first. When its arrow has
// moved in this tick already, it and all later presses wait for the next one.
std::optional<Arrow> ArrowPresses::TakeNext() {
  if (count_ == 0) return std::nullopt;
  std::size_t first = 0;
  for (std::size_t i = 1; i < count_ && presses_[i].madeMs == presses_[0].madeMs; ++i) {
    if (presses_[i].arrow < presses_[first].arrow) first = i;
  }
  const Arrow arrow = presses_[first].arrow;
  bool& moved = movedThisTick_[static_cast<std::size_t>(arrow)];
  if (moved) return std::nullopt;
  moved = true;
  std::move(presses_.begin() + first + 1, presses_.begin() + count_, presses_.begin() + first);
  --count_;
  return arrow;
}

}  // namespace quarvent
