// How long generating and proving one building takes: on average and for the slowest seed.
//
// Prints both and fails when a building takes more than 50 ms: `quarvent --random` generates
// one before the window opens, and the player should not notice the wait.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "generator/generator.h"

namespace {

constexpr double kLimitMs = 50.0;

// Every iteration is another seed, so candidates that fail and those that
// pass at once are both counted in their share.
void BM_GenerateAndProve(benchmark::State& state) {
  std::uint64_t seed = 0;
  for (auto _ : state) {
    auto building = quarvent::generator::GenerateBuilding(seed++);
    benchmark::DoNotOptimize(building);
  }
}
BENCHMARK(BM_GenerateAndProve)->Unit(benchmark::kMillisecond);

// One timing per seed; the slowest seed is the one a player might meet.
struct Slowest {
  std::uint64_t seed = 0;
  double ms = 0;
};

Slowest SlowestOfSeeds(std::uint64_t count) {
  Slowest slowest;
  for (std::uint64_t seed = 0; seed < count; ++seed) {
    const auto start = std::chrono::steady_clock::now();
    auto building = quarvent::generator::GenerateBuilding(seed);
    benchmark::DoNotOptimize(building);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (ms > slowest.ms) slowest = {seed, ms};
  }
  return slowest;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const Slowest slowest = SlowestOfSeeds(1000);
  const bool ok = slowest.ms <= kLimitMs;
  std::printf("Slowest building of seeds 0..999: seed %llu, %.2f ms (limit %.0f ms): %s\n",
              static_cast<unsigned long long>(slowest.seed), slowest.ms, kLimitMs,
              ok ? "ok" : "TOO SLOW");
  return ok ? 0 : 1;
}
