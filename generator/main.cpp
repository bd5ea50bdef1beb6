// quarvent-generate: prints a new building, proven winnable, as a level drawing.
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "game/level_drawing.h"
#include "generator/floor_plan.h"
#include "generator/generator.h"

namespace quarvent::generator {
namespace {

constexpr int kExitGenerated = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage = "usage: quarvent-generate [--seed N] [--rooms R]\n";
// "6 to 14": the range the generator draws from.
const std::string kRoomRange = std::to_string(kFewestRooms) + " to " + std::to_string(kMostRooms);

const std::string kHelp =
    "Prints a new building for Quarvent as a level drawing: 50 lines of 34 characters of\n"
    ".#DTE (floor, wall, door, trigger, exit), for 'quarvent --level FILE'. Every building\n"
    "is proven winnable before it is printed.\n"
    "\n"
    "  --seed N   the building's number, 0 to 18446744073709551615: the same number gives\n"
    "             the same building everywhere. Without it a fresh number is chosen and\n"
    "             printed on standard error, as 'seed N'.\n"
    "  --rooms R  how many rooms, " +
    kRoomRange +
    "; without it the number chooses.\n"
    "  --help     show this help.\n"
    "\n"
    "'quarvent --random N' plays building N (when --rooms is not given).\n";

int Usage(const std::string& problem) {
  std::cerr << "quarvent-generate: " << problem << '\n' << kUsage;
  return kExitUsage;
}

int Run(int argc, char** argv) {
  std::optional<std::uint64_t> seed;
  std::optional<int> rooms;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage << '\n' << kHelp;
      return kExitGenerated;
    }
    std::string_view value;
    std::string_view name = arg.substr(0, arg.find('='));
    if (name != "--seed" && name != "--rooms")
      return Usage("unknown argument '" + std::string(arg) + "'");
    if (name.size() < arg.size()) {
      value = arg.substr(name.size() + 1);
    } else if (i + 1 < argc) {
      value = argv[++i];
    } else {
      return Usage(std::string(name) + " needs a number");
    }
    if (name == "--seed") {
      seed = ParseSeed(value);
      if (!seed)
        return Usage("'" + std::string(value) +
                     "' is no seed: a seed is 0 to 18446744073709551615");
    } else {
      int count = 0;
      const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), count);
      if (error != std::errc() || stop != value.data() + value.size() || count < kFewestRooms ||
          count > kMostRooms) {
        return Usage("'" + std::string(value) + "' rooms: a building has " + kRoomRange + " rooms");
      }
      rooms = count;
    }
  }
  if (!seed) {
    seed = FreshSeed();
    std::cerr << "seed " << *seed << '\n';
  }
  const std::optional<Building> building = GenerateBuilding(*seed, rooms);
  if (!building) {
    std::cerr << "quarvent-generate: no winnable building found for seed " << *seed << '\n';
    return kExitFailed;
  }
  std::cout << WriteLevelDrawing(building->level);
  return kExitGenerated;
}

}  // namespace
}  // namespace quarvent::generator

int main(int argc, char** argv) { return quarvent::generator::Run(argc, argv); }
