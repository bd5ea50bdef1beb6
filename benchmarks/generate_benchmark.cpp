// How long generating and proving one building takes, at each difficulty: on average, at the
// 99th percentile and for the slowest seed.
//
// Fails when the 99th percentile of any difficulty is above 50 ms: `quarvent --random`
// generates one before the window opens, and N, D and a typed number while the game runs, so
// the player should not notice the wait.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "generator/generator.h"

namespace {

using quarvent::Difficulty;

constexpr double kLimitMs = 50.0;
constexpr std::uint64_t kSeeds = 1000;

// Every iteration is another seed, so candidates that fail and those that
// pass at once are both counted in their share.
void BM_GenerateAndProve(benchmark::State& state) {
  const auto difficulty = static_cast<Difficulty>(state.range(0));
  state.SetLabel(std::string(quarvent::DifficultyName(difficulty)));
  std::uint64_t seed = 0;
  for (auto _ : state) {
    auto building = quarvent::generator::GenerateBuilding(seed++, difficulty);
    benchmark::DoNotOptimize(building);
  }
}
BENCHMARK(BM_GenerateAndProve)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

struct Timings {
  double p99 = 0;
  double slowestMs = 0;
  std::uint64_t slowestSeed = 0;
};

// One timing per seed; the slow seeds are the ones a player might meet.
Timings TimeSeeds(Difficulty difficulty) {
  std::vector<double> ms;
  Timings timings;
  for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
    const auto start = std::chrono::steady_clock::now();
    auto building = quarvent::generator::GenerateBuilding(seed, difficulty);
    benchmark::DoNotOptimize(building);
    const double took =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ms.push_back(took);
    if (took > timings.slowestMs) timings = {0, took, seed};
  }
  std::sort(ms.begin(), ms.end());
  timings.p99 = ms[ms.size() * 99 / 100];
  return timings;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  bool ok = true;
  for (const Difficulty difficulty : quarvent::kDifficulties) {
    const Timings t = TimeSeeds(difficulty);
    const bool fast = t.p99 <= kLimitMs;
    ok = ok && fast;
    std::printf(
        "Generating %-6s buildings, seeds 0..%llu: 99th percentile %.2f ms (limit %.0f ms), "
        "slowest seed %llu %.2f ms: %s\n",
        std::string(quarvent::DifficultyName(difficulty)).c_str(),
        static_cast<unsigned long long>(kSeeds - 1), t.p99, kLimitMs,
        static_cast<unsigned long long>(t.slowestSeed), t.slowestMs, fast ? "ok" : "TOO SLOW");
  }
  return ok ? 0 : 1;
}
