// The program's command-line options, read before any window exists.
#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

#include "game/civil_date.h"
#include "game/difficulty.h"
#include "window/board_colors.h"

namespace quarvent {

// What the command line asks for. With no arguments: play the built-in
// building with sound, exactly as the game always starts.
struct CommandLine {
  // Set when the program ends at once (help, version, a wrong option), after
  // printing `output` on standard output and `errors` on standard error.
  std::optional<int> exitStatus;
  std::string output;
  std::string errors;

  bool mute = false;    // no sound reaches the audio device
  bool records = true;  // --no-records: the records file is neither read nor written

  // Which building to play, when not the built-in one.
  std::optional<std::string> levelFile;  // --level FILE: the building drawn in FILE
  bool random = false;                   // --random [N]: a generated building
  std::optional<std::uint64_t> seed;     // its number N, if one was given
  bool daily = false;                    // --daily [DATE]: the building of the day
  std::optional<CivilDate> dailyDate;    // the day DATE, if one was given; else today
  // --difficulty: the difficulty of --random's building and of those N brings,
  // for this run only; without it the one chosen last in the game.
  std::optional<Difficulty> difficulty;

  std::optional<double> scale;  // --scale F: the window's scale for this run only
  // --colors standard|safe: the board's look for this run only; without it the
  // one chosen last in the game.
  std::optional<BoardLook> colors;
};

// `arguments` includes the program name first, as in argv.
CommandLine ParseCommandLine(const QStringList& arguments);

// argv as Qt strings, decoded the way the system encodes file names.
QStringList ArgumentList(int argc, char** argv);

}  // namespace quarvent
