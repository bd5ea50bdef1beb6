// A short soak as an ordinary test: random events, every invariant checked after each.
#include <gtest/gtest.h>

#include "tests/soak/soak.h"

namespace quarvent::soak {
namespace {

TEST(Soak, EveryInvariantHoldsThroughAHundredThousandEvents) {
  const SoakReport report = RunSoak(100'000, 20240601);
  EXPECT_EQ(report.failure, "") << "at event " << report.failedAtEvent;
  EXPECT_EQ(report.events, 100'000u);
  // The run reached every part of the game, or its checks would prove little.
  EXPECT_GT(report.traps, 0u) << Summary(report);
  EXPECT_GT(report.escapes, 0u) << Summary(report);
  EXPECT_GT(report.wins + report.timeUps, 0u) << Summary(report);
  EXPECT_GT(report.resets, 0u) << Summary(report);
  EXPECT_GT(report.countdownTicks, 0u) << Summary(report);
}

}  // namespace
}  // namespace quarvent::soak
