// How long the records of 100,000 games take to read and sum, as S and every win do.
//
// Prints the slowest of a few whole reads and fails above 50 ms. The file mixes the three kinds
// of building names; the drawings' long SHA-256 names make the longest lines there are.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "records/record_line.h"
#include "records/records_file.h"
#include "records/summary.h"

namespace {

constexpr double kLimitMs = 50.0;
constexpr int kGames = 100000;
constexpr std::string_view kDrawing =
    "sha256:0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Each field is taken from a remainder of the game's number, so every run reads the same text.
// Game 7, for example, gets the building "random:4839201177" (7 % 3 is 1), outcome 3 and 607 as
// its fourth field.
std::string RecordsOfManyGames() {
  std::string text;
  for (int i = 0; i < kGames; ++i) {
    // This needs a name of its own: `building` is only a view, and would point at freed text if
    // the string were a temporary.
    const std::string random = "random:" + std::to_string(4839201170ULL + std::uint64_t(i % 500));
    const std::string_view building = i % 3 == 0 ? "builtin" : i % 3 == 1 ? random : kDrawing;
    const auto outcome = static_cast<quarvent::Outcome>(i % 4);
    quarvent::records::Record r{
        "2024-05-01T12:34:56+0200", building, outcome, 600 + i % 900, std::nullopt, i % 3, i % 7};
    // Only won games carry seconds left; in all others the field stays empty.
    if (outcome == quarvent::Outcome::Won) r.secondsLeft = i % 60;
    text += quarvent::records::FormatRecord(r);
  }
  return text;
}

// The process id in the name keeps two benchmarks running at once from writing over each other's
// file.
std::string BenchFile() {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("quarvent-records-" + std::to_string(::getpid())))
          .string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  const std::string text = RecordsOfManyGames();
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  return path;
}

// The first call writes the file; later calls only return its path, so the benchmark and the loop
// in main read the same one.
const std::string& Path() {
  static const std::string path = BenchFile();
  return path;
}

void ReadAndSum() {
  const auto file = quarvent::records::ReadRecordsFile(Path());
  auto summary = quarvent::records::Summarize(file.text, {kDrawing});
  // Nothing else uses the sums, so without this the compiler could drop the work being timed.
  benchmark::DoNotOptimize(summary);
}

void BM_ReadAndSum100000Games(benchmark::State& state) {
  for (auto _ : state) ReadAndSum();
}
BENCHMARK(BM_ReadAndSum100000Games)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  // Each read is timed alone because the limit holds for the slowest: one read of 51 ms among
  // twenty fails the run, however fast the rest are.
  double slowest = 0;
  for (int i = 0; i < 20; ++i) {
    const auto start = std::chrono::steady_clock::now();
    ReadAndSum();
    slowest = std::max(
        slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  // The size has to be taken before the file is removed.
  const auto size = std::filesystem::file_size(Path());
  std::filesystem::remove(Path());
  const bool ok = slowest <= kLimitMs;
  std::printf(
      "Records of %d games (%.1f MB), read and summed: slowest of 20 %.2f ms (limit %.0f ms): %s\n",
      kGames, double(size) / 1e6, slowest, kLimitMs, ok ? "ok" : "TOO SLOW");
  return ok ? 0 : 1;
}
