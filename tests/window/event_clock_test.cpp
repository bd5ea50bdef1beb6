// Input events' stamps on the window's clock: delays kept, the server's clock jumping survived.
#include <gtest/gtest.h>

#include <cstdint>

#include "window/event_clock.h"

namespace quarvent {
namespace {

// The server's clock reads 5000 when the window's reads 100; each event is
// made at `stamp` and arrives at `arrival`.
TEST(EventClock, APressThatArrivesLateIsMadeWhenItsStampSays) {
  struct Event {
    const char* what;
    std::uint64_t stamp;
    std::int64_t arrival;
    std::int64_t made;
  };
  const Event events[] = {
      {"the first event sets the difference", 5000, 100, 100},
      {"an event on time", 5010, 110, 110},
      {"an event 2 s late", 5020, 2120, 120},
      {"a quicker event than any before moves the difference", 6000, 1099, 1099},
      {"then late ones count from it", 6010, 1200, 1109},
      {"no stamp: made when it arrives", 0, 1300, 1300},
      {"a minute later the server's clock wrapped: measured afresh", 5, 70'000, 70'000},
      {"and on from there", 15, 70'100, 70'010},
  };
  EventClock clock;
  for (const Event& e : events) {
    SCOPED_TRACE(e.what);
    EXPECT_EQ(clock.MadeAt(e.stamp, e.arrival), e.made);
  }
}

}  // namespace
}  // namespace quarvent
