// How much one PaintBoard costs next to clearing the same frame with memset.
//
// Prints both timings and their ratio, and fails when a PaintBoard costs more
// than three times the memset: the board is redrawn up to a hundred times a
// second while the player moves.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstring>
#include <map>
#include <string>

#include "game/level.h"
#include "window/board_image.h"
#include "window/board_view.h"

namespace {

// Every call gets a board that differs from the last one, so nothing is skipped.
void BM_PaintBoard(benchmark::State& state) {
  quarvent::BoardView view;
  view.resize(quarvent::kBoardPixelWidth, quarvent::kBoardPixelHeight);
  quarvent::TMap boards[2] = {quarvent::BuildLevel(), quarvent::BuildLevel()};
  boards[1](16, 46) = quarvent::cellPlayer;
  int which = 0;
  for (auto _ : state) {
    view.ShowBoard(boards[which]);
    which ^= 1;
    benchmark::DoNotOptimize(view.Buffer().constBits());
  }
}
BENCHMARK(BM_PaintBoard);

void BM_MemsetFrame(benchmark::State& state) {
  QImage frame(quarvent::kBoardPixelWidth, quarvent::kBoardPixelHeight, QImage::Format_RGB32);
  int value = 0;
  for (auto _ : state) {
    std::memset(frame.bits(), value++ & 0xFF, std::size_t(frame.sizeInBytes()));
    benchmark::DoNotOptimize(frame.constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetFrame);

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

  const double paint = reporter.nsPerIteration["BM_PaintBoard"];
  const double clear = reporter.nsPerIteration["BM_MemsetFrame"];
  if (paint <= 0 || clear <= 0) return 0;  // filtered out: nothing to compare
  const double ratio = paint / clear;
  std::printf("PaintBoard costs %.2fx a memset of its frame (limit 3x): %s\n", ratio,
              ratio <= 3.0 ? "ok" : "TOO SLOW");
  return ratio <= 3.0 ? 0 : 1;
}
