// Reads the options with Qt's parser; needs no application object and no display.
#include "window/command_line.h"

#include <QCommandLineParser>
#include <QFile>

#include "generator/generator.h"

namespace quarvent {
namespace {

// Turns the program's arguments into either the settings for a game or a text and an exit status
// to end with. ParseCommandLine checks in a fixed order: parse errors, help, version, the number
// after --random, leftover arguments, then the level file. The first check that ends the run
// returns at once, so --help still answers when the building number is bad. Problems found on the
// way leave through one lambda, which sets status 2.
constexpr const char* kProgram = "quarvent";

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

QStringList ArgumentList(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // By default Qt would read -level as the bundled letters l, e, v, e, l; in this mode it means
  // the same as --level.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral(
      "Quarvent - Das logische und mathematische Problem: a puzzle game of doors that close "
      "behind you.\nWith no options it plays the built-in building.\n\n"
      "Keys: arrows move, R presses the reset button, P pauses and goes on,\n"
      "M switches the sound off and on, F1 shows the controls, Ctrl+Q ends the game.\n"
      "Gamepad: d-pad or left stick move, the south button (A) is R, Start is P."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version(QStringLiteral("version"),
                                   QStringLiteral("Show the program's version and exit."));
  const QCommandLineOption mute(
      QStringLiteral("mute"), QStringLiteral("Play without sound. Sounds still take their time."));
  const QCommandLineOption level(
      QStringLiteral("level"),
      QStringLiteral("Play the building drawn in FILE (50 lines of 34 characters of .#DTE: floor, "
                     "wall, door, trigger, exit) instead of the built-in one."),
      QStringLiteral("FILE"));
  // N is an optional positional argument: an option cannot have an optional value.
  const QCommandLineOption random(
      QStringLiteral("random"),
      QStringLiteral("Play a generated building, proven winnable: building N when a number N "
                     "follows, else a fresh one, whose number is printed."));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(mute);
  parser.addOption(level);
  parser.addOption(random);
  parser.addPositionalArgument(QStringLiteral("N"),
                               QStringLiteral("After --random: the number of the building, 0 to "
                                              "18446744073709551615."),
                               QStringLiteral("[N]"));

  CommandLine result;
  // Returns a copy of the result as filled so far: after "--random x" the status is 2, yet random
  // is already true. Callers must look at exitStatus first.
  const auto fail = [&](const QString& problem) {
    result.exitStatus = 2;
    // Both values go in with one arg() call, so a "%1" typed by the user and quoted in the problem
    // stays as it is.
    result.errors =
        Utf8(QStringLiteral("%1: %2 (see '%1 --help')\n").arg(QLatin1String(kProgram), problem));
    return result;
  };
  // parse() just reports failure, where process() would print the message and end the program
  // itself.
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      const QString& name = unknown.first();
      // The parser gives names without dashes, so they are put back by length: "x" is shown as
      // "-x", "foo" as "--foo", even if it was typed as "-foo".
      return fail(QStringLiteral("unknown option '%1%2'")
                      .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
    }
    return fail(parser.errorText());
  }
  if (parser.isSet(help)) {
    // The parser names the program by its path (or not at all, before an
    // application object exists); the manual and the menu call it quarvent.
    QString text = parser.helpText();
    // Replaces the first line alone; everything from the first line break on is kept.
    text = QStringLiteral("Usage: %1 [options]").arg(QLatin1String(kProgram)) +
           text.mid(text.indexOf(QLatin1Char('\n')));
    result.output = Utf8(text);
    result.exitStatus = 0;
    return result;
  }
  if (parser.isSet(version)) {
    result.output = std::string(kProgram) + " " + QUARVENT_VERSION + "\n";
    result.exitStatus = 0;
    return result;
  }
  QStringList positional = parser.positionalArguments();
  result.random = parser.isSet(random);
  // The first positional argument counts as the number just when --random is set. "--random 7"
  // takes 7 out of the list; in "--random 7 8" the 8 remains, as does a 7 without --random, and
  // the next check refuses it.
  if (result.random && !positional.isEmpty()) {
    const QString number = positional.takeFirst();
    result.seed = generator::ParseSeed(Utf8(number));
    if (!result.seed) {
      return fail(
          QStringLiteral("'%1' is no building number: they run from 0 to 18446744073709551615")
              .arg(number));
    }
  }
  if (!positional.isEmpty()) {
    return fail(QStringLiteral("unexpected argument '%1'").arg(positional.first()));
  }
  if (parser.isSet(level)) {
    if (result.random) return fail(QStringLiteral("--level and --random cannot be used together"));
    // As the system spells file names, so that any name the shell passed opens.
    result.levelFile = QFile::encodeName(parser.value(level)).toStdString();
  }
  result.mute = parser.isSet(mute);
  // A game to be played leaves exitStatus untouched, unlike help and version (0) or an error (2).
  return result;
}

}  // namespace quarvent
