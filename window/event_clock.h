// Turns the timestamps of input events, on the display server's clock, into the window's clock.
#pragma once

#include <cstdint>
#include <optional>

namespace quarvent {

// Beyond this, an event that seems to have waited so long is rather a sign
// that the server's clock jumped (it wraps after 49 days, or a new server
// runs): its clock is then measured afresh from that event.
inline constexpr std::int64_t kEventStampJumpMs = 60'000;

// A press made while the window stood still arrives late, with its stamp from
// when the key went down. Both clocks count milliseconds at the same pace, so
// they differ by a fixed amount plus the delay of each event; the quickest
// event seen so far gives that amount. Events without a stamp (0: made up in
// the program) are taken as made when they arrive.
class EventClock {
 public:
  // When an event stamped `stampMs` that arrives at `arrivalMs` on the
  // window's clock was made, on the window's clock.
  std::int64_t MadeAt(std::uint64_t stampMs, std::int64_t arrivalMs);

 private:
  std::optional<std::int64_t> offset_;  // arrival minus stamp of the quickest event
};

}  // namespace quarvent
