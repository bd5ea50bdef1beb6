// Input events' stamps on the window's clock: the quickest event seen sets the difference.
#include "window/event_clock.h"

namespace quarvent {

std::int64_t EventClock::MadeAt(std::uint64_t stampMs, std::int64_t arrivalMs) {
  if (stampMs == 0) return arrivalMs;
  const std::int64_t difference = arrivalMs - static_cast<std::int64_t>(stampMs);
  if (!offset_ || difference < *offset_ || difference - *offset_ > kEventStampJumpMs) {
    offset_ = difference;
    return arrivalMs;
  }
  return arrivalMs - (difference - *offset_);
}

}  // namespace quarvent
