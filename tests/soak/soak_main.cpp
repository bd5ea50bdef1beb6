// quarvent-soak [events] [seed]: drives a session with random events and reports what broke.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/soak/soak.h"

namespace {

using Clock = std::chrono::steady_clock;

// No event takes long; an event that does not end is a hang in the rules.
constexpr std::chrono::seconds kStuckAfter{20};

// A missing argument gives the fallback, but one that is present is parsed as far as its decimal
// digits go: "500k" reads as 500 and "abc" as 0, not as the default.
std::uint64_t Argument(int argc, char** argv, int index, std::uint64_t fallback) {
  if (argc <= index) return fallback;
  return std::strtoull(argv[index], nullptr, 10);
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t events = Argument(argc, argv, 1, 10'000'000);
  const std::uint64_t seed = Argument(argc, argv, 2, 1);
  std::atomic<std::uint64_t> progress{0};
  std::atomic<bool> finished{false};
  const Clock::time_point started = Clock::now();

  // The watcher shares only the two atomics with the main thread. It captures main's locals by
  // reference, so it has to be joined before main returns.
  std::thread watch([&] {
    std::uint64_t last = 0;
    Clock::time_point lastChange = Clock::now();
    Clock::time_point lastReport = lastChange;
    while (!finished.load()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const std::uint64_t now = progress.load();
      if (now != last) {
        last = now;
        lastChange = Clock::now();
      } else if (Clock::now() - lastChange > kStuckAfter) {
        // The message takes the count as events already finished, so a count stuck at 41 names
        // event 42.
        std::fprintf(stderr, "soak: event %llu has not ended after %lld s: the rules hang\n",
                     static_cast<unsigned long long>(now + 1),
                     static_cast<long long>(kStuckAfter.count()));
        // The main thread is still inside RunSoak and cannot be joined, so the process ends at
        // once, without destructors. Code 2 tells a hang from a broken invariant, which returns 1.
        std::_Exit(2);
      }
      if (Clock::now() - lastReport > std::chrono::seconds(30)) {
        lastReport = Clock::now();
        std::printf("soak: %llu of %llu events\n", static_cast<unsigned long long>(now),
                    static_cast<unsigned long long>(events));
        // Redirected output is usually buffered, and the exit above need not write it out.
        std::fflush(stdout);
      }
    }
  });

  const auto report = quarvent::soak::RunSoak(events, seed, &progress);
  // The flag must be set before the join, or the watcher's loop would never end. The join can wait
  // out one 200 ms sleep, which the reported time includes.
  finished = true;
  watch.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  std::printf("soak (seed %llu): %s; %.1f s\n", static_cast<unsigned long long>(seed),
              quarvent::soak::Summary(report).c_str(), seconds);
  if (!report.failure.empty()) {
    std::printf("soak FAILED at event %llu: %s\n",
                static_cast<unsigned long long>(report.failedAtEvent), report.failure.c_str());
    return 1;
  }
  std::printf("soak: every invariant held after every event\n");
  return 0;
}
