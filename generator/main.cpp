// quarvent-generate: prints a new building, proven winnable, as a level drawing.
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "game/level_drawing.h"
#include "generator/floor_plan.h"
#include "generator/generator.h"
#include "l10n/standard_output.h"
#include "l10n/translation.h"

namespace quarvent::generator {
namespace {

// Turns the command line into a seed and a room count, has one building generated and writes its
// drawing to standard output. The seed notice and all errors go to standard error, so the output
// can be redirected straight into a level file. Run does the work and returns one of these exit
// codes, and main hands that code to FinishStandardOutput once everything is written. Bad
// arguments end the run before any building is generated.
constexpr int kExitGenerated = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// A text in the reader's language, its %1 ... filled with `values`.
template <typename... Values>
std::string Text(const char* source, const Values&... values) {
  // Each arg() call fills the lowest-numbered marker still in the text, so the values must be
  // passed in the order of their numbers: first %1, then %2.
  QString text = l10n::Tr("Generator", source);
  ((text = text.arg(values)), ...);
  return text.toUtf8().toStdString();
}

std::string UsageLine() {
  return Text(QUARVENT_TEXT("Generator", "Aufruf: quarvent-generate [--seed N] [--rooms R]")) +
         "\n";
}

std::string HelpText() {
  return Text(QUARVENT_TEXT(
                  "Generator",
                  "Gibt ein neues Gebäude für Quarvent als Level-Zeichnung aus: 50 Zeilen mit je "
                  "34\n"
                  "Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang), für 'quarvent --level\n"
                  "DATEI'. Jedes Gebäude ist nachweislich zu gewinnen, bevor es ausgegeben wird.\n"
                  "\n"
                  "  --seed N   die Nummer des Gebäudes, 0 bis 18446744073709551615: dieselbe "
                  "Nummer\n"
                  "             gibt überall dasselbe Gebäude. Ohne sie wird eine neue Nummer "
                  "gewählt\n"
                  "             und auf der Standardfehlerausgabe genannt, als 'Gebäude N'.\n"
                  "  --rooms R  wie viele Räume, %1 bis %2; ohne die Option wählt die Nummer.\n"
                  "  --help     zeigt diese Hilfe.\n"
                  "\n"
                  "'quarvent --random N' spielt Gebäude N (wenn --rooms nicht angegeben ist).\n"
                  "Die Sprache kommt aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG: Deutsch für "
                  "de,\n"
                  "C oder POSIX; die Sprache selbst für en, fr, es, it, pl, nl, ru, ja, ko, pt\n"
                  "(brasilianisches Portugiesisch) und zh_CN, zh_SG oder zh_Hans (vereinfachtes\n"
                  "Chinesisch); Englisch für jede andere, auch für zh_TW und zh_HK."),
              kFewestRooms, kMostRooms) +
         "\n";
}

// Returns the exit code so that a caller can report the problem and leave Run in one statement.
int Usage(const std::string& problem) {
  std::cerr << "quarvent-generate: " << problem << '\n' << UsageLine();
  return kExitUsage;
}

int Run(int argc, char** argv) {
  std::optional<std::uint64_t> seed;
  std::optional<int> rooms;
  // Comes before the arguments are read, because help and argument errors already print translated
  // text.
  l10n::UseLanguageFromEnvironment();
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << UsageLine() << '\n' << HelpText();
      return kExitGenerated;
    }
    std::string_view value;
    // Without '=' find gives npos and the name is the whole argument. '--seed=5' gives the name
    // '--seed' and, below, the value '5'.
    std::string_view name = arg.substr(0, arg.find('='));
    if (name != "--seed" && name != "--rooms")
      return Usage(Text(QUARVENT_TEXT("Generator", "unbekanntes Argument '%1'"),
                        QString::fromLocal8Bit(argv[i])));
    if (name.size() < arg.size()) {
      value = arg.substr(name.size() + 1);
    } else if (i + 1 < argc) {
      // Takes the next argument whatever it looks like and moves the loop past it: in '--seed
      // --rooms 8' the value is '--rooms', which is refused as a number.
      value = argv[++i];
    } else {
      return Usage(Text(QUARVENT_TEXT("Generator", "%1 braucht eine Zahl"),
                        QString::fromUtf8(name.data(), qsizetype(name.size()))));
    }
    if (name == "--seed") {
      // A repeated option overwrites the earlier value, but each value must be valid when it is
      // read.
      seed = ParseSeed(value);
      if (!seed)
        return Usage(
            Text(QUARVENT_TEXT("Generator",
                               "'%1' ist keine Nummer: eine Nummer ist 0 bis 18446744073709551615"),
                 QString::fromLocal8Bit(value.data(), qsizetype(value.size()))));
    } else {
      int count = 0;
      const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), count);
      // The stop check refuses trailing characters: '8x' parses as 8 but stops at the x. Empty
      // text, a leading '+' or space and numbers too large for int set the error instead.
      if (error != std::errc() || stop != value.data() + value.size() || count < kFewestRooms ||
          count > kMostRooms) {
        return Usage(Text(QUARVENT_TEXT("Generator", "'%1' Räume: ein Gebäude hat %2 bis %3 Räume"),
                          QString::fromLocal8Bit(value.data(), qsizetype(value.size())),
                          kFewestRooms, kMostRooms));
      }
      rooms = count;
    }
  }
  // Only a chosen number is announced. If --rooms was given, repeating the building takes the same
  // --rooms as well as this number.
  if (!seed) {
    seed = FreshSeed();
    // The number to make the same building again with --seed, in the reader's language.
    std::cerr << Text(QUARVENT_TEXT("Generator", "Gebäude %1"), qulonglong(*seed)) << '\n';
  }
  // The difficulty is fixed at Normal, so without --rooms the number alone decides the building.
  const std::optional<Building> building = GenerateBuilding(*seed, Difficulty::Normal, rooms);
  if (!building) {
    std::cerr << "quarvent-generate: "
              << Text(QUARVENT_TEXT("Generator",
                                    "kein zu gewinnendes Gebäude für die Nummer %1 gefunden"),
                      qulonglong(*seed))
              << '\n';
    return kExitFailed;
  }
  std::cout << WriteLevelDrawing(building->level);
  return kExitGenerated;
}

}  // namespace
}  // namespace quarvent::generator

// What was printed must have arrived: a full disk or /dev/full is a failure.
int main(int argc, char** argv) {
  // Run is an argument of this call, so it has finished writing before FinishStandardOutput
  // starts.
  return quarvent::l10n::FinishStandardOutput("quarvent-generate",
                                              quarvent::generator::Run(argc, argv));
}
