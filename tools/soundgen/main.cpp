// Writes the game's seven wave files into a directory: `soundgen <directory>`.
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "game/texts.h"
#include "tools/soundgen/recipes.h"
#include "tools/soundgen/wave_writer.h"

namespace {

// Pairs each output file name with the function that renders its sound, so main can walk one
// table: render, convert to 16-bit samples, write.
struct Recipe {
  std::string_view fileName;
  quarvent::soundgen::Signal (*make)();
};

}  // namespace

int main(int argc, char** argv) {
  using namespace quarvent;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  // Passing an error_code makes a failure here return instead of throw; a directory that already
  // exists is no error.
  std::error_code error;
  std::filesystem::create_directories(directory, error);

  const Recipe recipes[] = {
      {sound_files::kDoorClosed, &soundgen::DoorShuts},
      {sound_files::kTrapSprung, &soundgen::OldDoorCreaksShut},
      {sound_files::kEscapeStarts, &soundgen::Alarm},
      {sound_files::kWon, &soundgen::Fanfare},
      {sound_files::kReset, &soundgen::Zing},
      {sound_files::kCountdownTick, &soundgen::Click},
      {sound_files::kGameOver, &soundgen::GameOver},
  };
  for (const Recipe& recipe : recipes) {
    const auto path = directory / recipe.fileName;
    // The first failed write ends the run with status 1, and files written before it stay in
    // place. Wrong usage returns 2 instead.
    if (!soundgen::WriteWaveFile(path, soundgen::ToPcm16(recipe.make()), soundgen::kSampleRate)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
