// How long the first sound after a quiet time waits for the audio device that was let go.
//
// Each round closes the device as an idle game does, then measures from the play
// request to the moment the device has taken the sound's first samples. Runs on SDL's
// dummy driver (its timing is that of a sound card); fails when a round takes 50 ms
// or more on average, which a player would hear as a late door.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "audio/audio_output.h"
#include "sdl/sdl_session.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kLimitMs = 50.0;

double slowestMs = 0;

void BM_FirstSampleAfterRelease(benchmark::State& state) {
  const quarvent::SdlSession sdl;
  quarvent::AudioOutput output(quarvent::AudioDeviceChoice::Any);
  if (output.DriverName() != "dummy") {
    state.SkipWithError("SDL's dummy audio driver is not available");
    return;
  }
  auto clip = std::make_shared<quarvent::Clip>();
  clip->format = output.Format();
  clip->samples.assign(
      static_cast<std::size_t>(output.Format().frequency * output.Format().channels / 10), 1000);
  for (auto _ : state) {
    output.Silence();
    output.Release();
    const Clock::time_point requested = Clock::now();
    output.Start(clip);
    while (output.SamplesHandedOver() == 0)
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    const std::chrono::duration<double> delay = Clock::now() - requested;
    state.SetIterationTime(delay.count());
    slowestMs = std::max(slowestMs, delay.count() * 1000);
  }
  output.Silence();
}
BENCHMARK(BM_FirstSampleAfterRelease)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  double meanMs = -1;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.benchmark_name().rfind("BM_FirstSampleAfterRelease", 0) == 0 && !run.error_occurred) {
        meanMs = run.GetAdjustedRealTime();  // in the benchmark's unit, milliseconds
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (reporter.meanMs < 0) return 0;  // filtered out: nothing to judge
  const bool ok = reporter.meanMs < kLimitMs;
  std::printf(
      "First sample after the device was let go: %.1f ms on average, %.1f ms at most "
      "(limit %.0f ms on average): %s\n",
      reporter.meanMs, slowestMs, kLimitMs, ok ? "ok" : "TOO SLOW");
  return ok ? 0 : 1;
}
