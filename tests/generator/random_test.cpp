// The generator's random numbers: bounded without going out of range, repeatable from a seed.
#include "generator/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

namespace quarvent::generator {
namespace {

TEST(Random, SameSeedSameNumbersOtherSeedOthers) {
  Random a(42), b(42), c(43);
  std::vector<std::uint64_t> fromA, fromB, fromC;
  for (int i = 0; i < 100; ++i) {
    fromA.push_back(a.Next());
    fromB.push_back(b.Next());
    fromC.push_back(c.Next());
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);
}

// Each bound's whole range comes up, and nothing outside it; bounds near 2^64
// are where a careless mapping overflows or never ends.
TEST(Random, BelowAndBetweenStayInRangeAndReachBothEnds) {
  Random random(7);
  for (const std::uint64_t bound : {1, 2, 3, 7, 10}) {
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 1000; ++i) {
      const std::uint64_t x = random.Below(bound);
      ASSERT_LT(x, bound);
      seen.insert(x);
    }
    EXPECT_EQ(seen.size(), bound);
  }
  for (const std::uint64_t bound :
       {~std::uint64_t{0}, (std::uint64_t{1} << 63) + 1, (std::uint64_t{1} << 63) - 1}) {
    for (int i = 0; i < 100; ++i) ASSERT_LT(random.Below(bound), bound);
  }
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    const int x = random.Between(-2, 3);
    ASSERT_GE(x, -2);
    ASSERT_LE(x, 3);
    seen.insert(x);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2, 3}));
  EXPECT_EQ(random.Between(5, 5), 5);
}

// A quarter of the draws come up, within a wide tolerance: a mapping that
// favoured one side (a modulo of a bad bit, a constant) would fail.
TEST(Random, ChanceComesUpInItsShare) {
  Random random(1);
  int hits = 0;
  for (int i = 0; i < 10000; ++i) hits += random.Chance(1, 4) ? 1 : 0;
  EXPECT_GT(hits, 2200);
  EXPECT_LT(hits, 2800);
}

TEST(Random, ShuffleKeepsEveryItemAndMovesThem) {
  Random random(3);
  std::vector<int> items(50);
  std::iota(items.begin(), items.end(), 0);
  std::vector<int> shuffled = items;
  random.Shuffle(shuffled);
  EXPECT_NE(shuffled, items);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, items);
  std::vector<int> none;
  random.Shuffle(none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace quarvent::generator
