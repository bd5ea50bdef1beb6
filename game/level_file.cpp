// Reads a drawing through the careful file reader and parses it.
#include "game/level_file.h"

#include "files/regular_file.h"

namespace quarvent {
namespace {

LevelReading Refused(std::string what) {
  LevelReading reading;
  reading.problems.push_back({0, 0, std::move(what)});
  return reading;
}

}  // namespace

LevelReading LoadLevelFile(const std::string& path) {
  FileRefusal refusal;
  const auto bytes = ReadRegularFile(path, kMaxDrawingBytes, &refusal);
  if (bytes) return ReadLevel(std::string(bytes->begin(), bytes->end()));
  if (!refusal.tooLarge) return Refused(std::move(refusal.reason));
  return Refused("is larger than a drawing can be (" + std::to_string(kMaxDrawingBytes) +
                 " bytes: " + std::to_string(BoardHeight) + " lines of " +
                 std::to_string(BoardWidth) + " characters and CRLF)");
}

}  // namespace quarvent
