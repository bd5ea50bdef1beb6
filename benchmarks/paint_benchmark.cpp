// How much one PaintBoard costs next to clearing the same frame with memset, at the game's own
// size and at the largest window scale (4 x, sixteen times the pixels), in the standard look
// and in the colour-blind safe one.
//
// Prints the timings and their ratios, and fails when a PaintBoard in either
// look costs more than three times the memset: the board is redrawn up to a
// hundred times a second while the player moves.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstring>
#include <map>
#include <string>

#include "game/level.h"
#include "window/board_image.h"
#include "window/board_view.h"

namespace {

constexpr int kScales[] = {1, 4};
constexpr const char* kLookNames[] = {"standard", "safe"};

// Every call gets a board that differs from the last one, so nothing is skipped.
void BM_PaintBoard(benchmark::State& state) {
  const int scale = int(state.range(0));
  quarvent::BoardView view;
  view.SetScale(scale);
  view.SetLook(state.range(1) == 1 ? quarvent::BoardLook::Safe : quarvent::BoardLook::Standard);
  view.resize(quarvent::kBoardPixelWidth * scale, quarvent::kBoardPixelHeight * scale);
  quarvent::TMap boards[2] = {quarvent::BuildLevel(), quarvent::BuildLevel()};
  boards[1](16, 46) = quarvent::cellPlayer;
  int which = 0;
  for (auto _ : state) {
    view.ShowBoard(boards[which]);
    which ^= 1;
    benchmark::DoNotOptimize(view.Buffer().constBits());
  }
}
BENCHMARK(BM_PaintBoard)->ArgsProduct({{kScales[0], kScales[1]}, {0, 1}});

void BM_MemsetFrame(benchmark::State& state) {
  const int scale = int(state.range(0));
  QImage frame(quarvent::kBoardPixelWidth * scale, quarvent::kBoardPixelHeight * scale,
               QImage::Format_RGB32);
  int value = 0;
  for (auto _ : state) {
    std::memset(frame.bits(), value++ & 0xFF, std::size_t(frame.sizeInBytes()));
    benchmark::DoNotOptimize(frame.constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetFrame)->Arg(kScales[0])->Arg(kScales[1]);

// Keeps the console output and remembers each benchmark's time per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> nsPerIteration;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) nsPerIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  bool fast = true;
  for (const int scale : kScales) {
    const std::string arg = "/" + std::to_string(scale);
    const double clear = reporter.nsPerIteration["BM_MemsetFrame" + arg];
    for (int look = 0; look < 2; ++look) {
      const double paint =
          reporter.nsPerIteration["BM_PaintBoard" + arg + "/" + std::to_string(look)];
      if (paint <= 0 || clear <= 0) continue;  // filtered out: nothing to compare
      const double ratio = paint / clear;
      std::printf(
          "PaintBoard at %d x in the %s look costs %.2fx a memset of its frame (limit 3x): "
          "%s\n",
          scale, kLookNames[look], ratio, ratio <= 3.0 ? "ok" : "TOO SLOW");
      fast = fast && ratio <= 3.0;
    }
  }
  return fast ? 0 : 1;
}
