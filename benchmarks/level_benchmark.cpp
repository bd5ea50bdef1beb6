// How long a level drawing takes to read and check: the built-in building, a
// drawing with a fault on every line, and a checkerboard of door cells (the
// most door problems a drawing can hold).
#include <benchmark/benchmark.h>

#include <string>

#include "game/level.h"
#include "game/level_check.h"
#include "game/level_drawing.h"

namespace {

std::string BuiltInDrawing() { return quarvent::WriteLevelDrawing(quarvent::BuildLevel()); }

// Every row one cell short and with an unknown character: two problems a line.
std::string FaultOnEveryLine() {
  std::string text;
  for (int y = 0; y < quarvent::BoardHeight; ++y) {
    text += std::string(quarvent::BoardWidth - 2, '.') + "x\n";
  }
  return text;
}

std::string CheckerboardOfDoors() {
  std::string text;
  for (int y = 0; y < quarvent::BoardHeight; ++y) {
    for (int x = 0; x < quarvent::BoardWidth; ++x) text += (x + y) % 2 == 0 ? 'D' : '.';
    text += '\n';
  }
  return text;
}

void ReadAndDescribe(benchmark::State& state, const std::string& drawing) {
  for (auto _ : state) {
    const quarvent::LevelReading reading = quarvent::ReadLevel(drawing);
    std::string description = quarvent::DescribeProblems("level.txt", reading);
    benchmark::DoNotOptimize(description);
  }
}

void BM_ReadBuiltInDrawing(benchmark::State& state) { ReadAndDescribe(state, BuiltInDrawing()); }
void BM_ReadFaultOnEveryLine(benchmark::State& state) {
  ReadAndDescribe(state, FaultOnEveryLine());
}
void BM_ReadCheckerboardOfDoors(benchmark::State& state) {
  ReadAndDescribe(state, CheckerboardOfDoors());
}
BENCHMARK(BM_ReadBuiltInDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadFaultOnEveryLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadCheckerboardOfDoors)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
