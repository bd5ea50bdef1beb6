// The generator's own random numbers: the same seed gives the same numbers on every machine and
// build.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace quarvent::generator {

// xoshiro256** seeded through SplitMix64, with bounded numbers drawn by
// rejection. The standard library's engines are fixed too, but its
// distributions and std::shuffle may change from one library version to the
// next; nothing here depends on them.
class Random {
 public:
  explicit Random(std::uint64_t seed);

  std::uint64_t Next();
  // Uniform in [0, bound); bound must be above 0.
  std::uint64_t Below(std::uint64_t bound);
  // Uniform in [low, high], both included; low <= high.
  int Between(int low, int high);
  // True in `chances` of `outOf` draws.
  bool Chance(int chances, int outOf) {
    return Below(std::uint64_t(outOf)) < std::uint64_t(chances);
  }

  // Fisher-Yates, drawing from this generator.
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1], items[Below(i)]);
    }
  }

 private:
  std::uint64_t state_[4];
};

}  // namespace quarvent::generator
