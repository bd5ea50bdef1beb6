// Reads the options with Qt's parser; needs no application object and no display.
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFile>
#include <QList>

#include "generator/generator.h"
#include "l10n/terminal_columns.h"
#include "l10n/translation.h"
#include "window/window_scale.h"

namespace quarvent {
namespace {

using l10n::Tr;

// Untranslated on purpose: the usage line, the version line and the prefix of each refusal all
// take the command's name from here.
constexpr const char* kProgram = "quarvent";
// With the description column starting at 18, a line has 79 - 18 = 61 columns for the
// description's text.
constexpr int kHelpWidth = 79;
constexpr int kHelpIndent = 18;

// The results and the value parsers work with std::string in UTF-8, so texts and arguments pass
// through here. The --level file name is the exception: it takes the system's file name encoding
// instead.
std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// The pieces a line may break between: the words, and in Chinese, Japanese and Korean text
// each character. `joined` tells for each piece whether it follows the one before without a
// space.
struct HelpPieces {
  QStringList pieces;
  QList<bool> joined;
};

// Splits at spaces first, then cuts each word wherever MayBreakBetween allows it. A word that may
// break between all of its three characters gives three pieces with `joined` false, true, true: a
// space belongs before the first only. A word with no break inside stays one piece with `joined`
// false.
HelpPieces Pieces(const QString& description) {
  HelpPieces result;
  for (const QString& word : description.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // Whole code points, not UTF-16 units, so that a character stored as a surrogate pair can't be
    // cut in two.
    const QList<uint> characters = word.toUcs4();
    QList<uint> piece;
    bool first = true;
    for (qsizetype i = 0; i < characters.size(); ++i) {
      // A non-empty piece means that at least one character of this word has been read, so
      // characters[i - 1] exists.
      if (!piece.isEmpty() && l10n::MayBreakBetween(characters[i - 1], characters[i])) {
        result.pieces << QString::fromUcs4(reinterpret_cast<const char32_t*>(piece.data()),
                                           piece.size());
        result.joined << !first;
        first = false;
        piece.clear();
      }
      piece << characters[i];
    }
    // The rest of the word after its last break. It is never empty, because SkipEmptyParts leaves
    // out empty words and the loop adds a character after each cut.
    result.pieces << QString::fromUcs4(reinterpret_cast<const char32_t*>(piece.data()),
                                       piece.size());
    result.joined << !first;
  }
  return result;
}

// "  --name ARG      description", the description wrapped at kHelpWidth
// under its own column (a wide character takes two).
QString HelpEntry(const QString& names, const QString& description) {
  QString text = QStringLiteral("  ") + names;
  int column = l10n::TerminalColumns(text);
  // Names that would leave less than two spaces before the description get a line of their own. "
  // --level DATEI" takes 15 columns and is padded with 3 spaces; "  --daily [DATUM]" takes 17, so
  // its description starts on the next line after 18 spaces. A translated argument name can tip an
  // entry either way.
  if (column >= kHelpIndent - 1) {
    text += QLatin1Char('\n');
    column = 0;
  }
  text += QString(kHelpIndent - column, QLatin1Char(' '));
  column = kHelpIndent;
  const HelpPieces pieces = Pieces(description);
  for (qsizetype i = 0; i < pieces.pieces.size(); ++i) {
    const QString& piece = pieces.pieces[i];
    // A piece cut from inside a word follows without a space; the start of a new word needs one,
    // and that space counts towards the width.
    const int gap = pieces.joined[i] ? 0 : 1;
    const int width = l10n::TerminalColumns(piece);
    // Breaks only when something already stands on the line. A piece wider than the 61 columns
    // therefore runs past the edge on its own line, instead of leaving an empty line before it. A
    // line may fill column 79 exactly, and the space before a wrapped word is dropped.
    if (column > kHelpIndent && column + gap + width > kHelpWidth) {
      text += QLatin1Char('\n') + QString(kHelpIndent, QLatin1Char(' '));
      column = kHelpIndent;
    } else if (column > kHelpIndent && gap == 1) {
      text += QLatin1Char(' ');
      ++column;
    }
    text += piece;
    column += width;
  }
  return text + QLatin1Char('\n');
}

// Builds the whole help in one string: usage, keys, one HelpEntry per option, then the language
// rules. The paragraphs outside HelpEntry are not wrapped, so they carry their own line breaks,
// and a translation has to bring its own as well.
QString HelpText() {
  QString text = Tr("CommandLine", "Aufruf: %1 [Optionen]").arg(QLatin1String(kProgram));
  text += QLatin1Char('\n');
  text += Tr("CommandLine",
             "Quarvent - Das logische und mathematische Problem: ein Rätselspiel mit Türen,\n"
             "die sich hinter Ihnen schließen.\nOhne Optionen spielt es das eingebaute Gebäude.");
  text += QStringLiteral("\n\n");
  text += Tr("CommandLine",
             "Tasten: Pfeile bewegen den Spieler, R drückt den Reset-Knopf, P hält an und\n"
             "spielt weiter, M schaltet den Ton aus und an (auch während einer Meldung),\n"
             "H zeigt den nächsten Schritt zum Sieg, U (oder Strg+Z) nimmt einen Zug zurück,\n"
             "Strg+Y wiederholt ihn, Strg+R beginnt das Gebäude neu, F1 zeigt die Steuerung,\n"
             "N (oder Strg+N) bringt ein neues Gebäude, D das Gebäude des Tages, G ein\n"
             "Gebäude nach seiner Nummer, S zeigt die Statistik, F10 (oder die Menütaste)\n"
             "öffnet das Menü, Strg+Q beendet das Spiel.\n"
             "Gamepad: Steuerkreuz oder linker Stick bewegen, die untere Taste (A) ist R, die\n"
             "linke (X) ist H, Start ist P, die obere Taste (Y) ist N, Select ist Strg+R.");
  text += QStringLiteral("\n\n") + Tr("CommandLine", "Optionen:") + QLatin1Char('\n');
  // Option names are plain literals, since the parser knows them only in this spelling; only the
  // descriptions and the names of arguments go through Tr.
  text +=
      HelpEntry(QStringLiteral("-h, --help"), Tr("CommandLine", "Zeigt diese Hilfe und endet."));
  text += HelpEntry(QStringLiteral("--version"),
                    Tr("CommandLine", "Zeigt die Version des Programms und endet."));
  text += HelpEntry(QStringLiteral("--mute"),
                    Tr("CommandLine", "Spielt ohne Ton. Töne brauchen trotzdem ihre Zeit."));
  text +=
      HelpEntry(QStringLiteral("--no-records"),
                Tr("CommandLine",
                   "Spielt, ohne die Statistik zu lesen oder zu schreiben (sonst kommt "
                   "jedes beendete Spiel als eine Zeile in $XDG_DATA_HOME/quarvent/records.txt, "
                   "ohne XDG_DATA_HOME in ~/.local/share/quarvent/records.txt)."));
  // The building's size and its characters are written out in this text, as are the limits in the
  // entries below. Nothing ties them to the code that applies them, so a change there has to be
  // made here too.
  text += HelpEntry(
      QStringLiteral("--level ") + Tr("CommandLine", "DATEI"),
      Tr("CommandLine",
         "Spielt das in DATEI gezeichnete Gebäude statt des eingebauten: 50 Zeilen mit je 34 "
         "Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang)."));
  // The upper limit is 2^64 - 1, the largest number that the 64-bit `seed` can hold. The refusal
  // of a bad number in ParseCommandLine repeats it.
  text += HelpEntry(QStringLiteral("--random [N]"),
                    Tr("CommandLine",
                       "Spielt ein erzeugtes Gebäude, das nachweislich zu gewinnen ist: Gebäude "
                       "N, wenn eine Zahl N von 0 bis 18446744073709551615 folgt, sonst ein "
                       "neues, dessen Nummer ausgegeben wird."));
  text += HelpEntry(QStringLiteral("--daily [") + Tr("CommandLine", "DATUM") + QLatin1Char(']'),
                    Tr("CommandLine",
                       "Spielt das Gebäude des Tages, für alle dasselbe: das von heute, oder das "
                       "des Tages DATUM (JJJJ-MM-TT). Im Spiel bringt es D."));
  text += HelpEntry(QStringLiteral("--difficulty ") + Tr("CommandLine", "STUFE"),
                    Tr("CommandLine",
                       "Die Schwierigkeit der erzeugten Gebäude für diesen Lauf: easy (6 bis 7 "
                       "Räume, wenige Türen, 90 s zur Flucht), normal (6 bis 14 Räume, 60 s) oder "
                       "hard (12 bis 14 Räume, 45 s). Ohne die Option gilt die zuletzt im Menü "
                       "(F10) gewählte, zuerst normal."));
  text += HelpEntry(QStringLiteral("--scale ") + Tr("CommandLine", "F"),
                    Tr("CommandLine",
                       "Zeigt das ganze Fenster F-fach vergrößert, F von 1 bis 4 in halben "
                       "Schritten, nur für diesen Lauf. Im Spiel wählen Strg+Plus, Strg+Minus "
                       "und Strg+0 die Größe; sie gilt auch beim nächsten Start. Ohne die "
                       "Option und ohne gemerkte Größe wählt der erste Start die größte Stufe, "
                       "bei der das Fenster höchstens die halbe Bildschirmhöhe einnimmt."));
  text += HelpEntry(QStringLiteral("--colors ") + Tr("CommandLine", "AUSSEHEN"),
                    Tr("CommandLine",
                       "Das Aussehen des Spielfelds für diesen Lauf: standard (die Farben des "
                       "Spiels) oder safe (für Farbenblinde: jede Art Feld mit eigenem Muster, in "
                       "Farben, die auch ohne Rot-, Grün- oder Blausehen und in Graustufen "
                       "auseinanderzuhalten sind). Im Spiel wechselt C das Aussehen; es gilt auch "
                       "beim nächsten Start."));
  text += QLatin1Char('\n');
  text += Tr("CommandLine",
             "Die Sprache kommt aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG, der ersten, die\n"
             "gesetzt ist (aus einer Liste in LANGUAGE die erste, die das Spiel spricht):\n"
             "Deutsch für de, C oder POSIX; die Sprache selbst für en, fr, es, it, pl, nl,\n"
             "ru, ja, ko, pt (brasilianisches Portugiesisch, auch für pt_PT) und zh_CN,\n"
             "zh_SG oder zh_Hans (vereinfachtes Chinesisch); Englisch für jede andere, auch\n"
             "für zh_TW und zh_HK.");
  return text + QLatin1Char('\n');
}

// The launcher's refusals (quarvent-launcher), asked for as `--launcher-message KIND PATH`: the
// shell script keeps no texts of its own, so that they follow the player's language too.
std::optional<QString> LauncherMessage(const QString& kind, const QString& path) {
  if (kind == QLatin1String("unplaced")) {
    return Tr("Launcher",
              "quarvent: Es lässt sich nicht feststellen, wo der Starter %1 "
              "installiert ist")
        .arg(path);
  }
  if (kind == QLatin1String("no-data")) {
    return Tr("Launcher", "quarvent: Der Ordner %1 mit den Daten des Spiels fehlt").arg(path);
  }
  return std::nullopt;
}

}  // namespace

// Keeps argv[0], because the parser skips the first entry as the program's name; without it the
// first real argument would be lost.
QStringList ArgumentList(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// Checks in a fixed order and stops at the first problem, so one run reports one mistake. A result
// without `exitStatus` means that the game is to be played.
CommandLine ParseCommandLine(const QStringList& arguments) {
  // Looked at before the parser runs, so PATH is taken as it stands, even when it begins with a
  // dash. Exactly four arguments count: the program, the option, KIND and PATH.
  if (arguments.size() == 4 && arguments[1] == QLatin1String("--launcher-message")) {
    if (const std::optional<QString> told = LauncherMessage(arguments[2], arguments[3])) {
      CommandLine result;
      result.exitStatus = 1;
      result.errors = Utf8(*told + QLatin1Char('\n'));
      return result;
    }
  }
  QCommandLineParser parser;
  // Reads "-mute" as --mute, not as the single letters m, u, t and e.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // The help text is written below, in the player's language; the parser only reads.
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption mute(QStringLiteral("mute"));
  const QCommandLineOption noRecords(QStringLiteral("no-records"));
  // A value name that isn't empty is what makes the parser demand a value. The word itself is not
  // shown, since HelpText writes its own.
  const QCommandLineOption level(QStringLiteral("level"), QString(), QStringLiteral("FILE"));
  const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("F"));
  // N is an optional positional argument: an option cannot have an optional value.
  const QCommandLineOption random(QStringLiteral("random"));
  const QCommandLineOption daily(QStringLiteral("daily"));
  const QCommandLineOption difficulty(QStringLiteral("difficulty"), QString(),
                                      QStringLiteral("LEVEL"));
  const QCommandLineOption colors(QStringLiteral("colors"), QString(), QStringLiteral("LOOK"));
  // A new option has to be added here and in HelpText; if it takes a value, it also needs a branch
  // among the "Missing value" refusals below.
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(mute);
  parser.addOption(noRecords);
  parser.addOption(level);
  parser.addOption(random);
  parser.addOption(scale);
  parser.addOption(daily);
  parser.addOption(difficulty);
  parser.addOption(colors);

  CommandLine result;
  // Returns a copy of `result` with status 2; fields read before the mistake may already be filled
  // in. Both texts go into one arg() call, so a "%1" typed by the player inside `problem` is not
  // replaced in turn. An unknown "foo" gives "quarvent: unbekannte Option '--foo' (siehe 'quarvent
  // --help')" in German.
  const auto fail = [&](const QString& problem) {
    result.exitStatus = 2;
    result.errors =
        Utf8(Tr("CommandLine", "%1: %2 (siehe '%1 --help')").arg(QLatin1String(kProgram), problem) +
             QLatin1Char('\n'));
    return result;
  };
  // parse() only reports a failure, whereas process() would print its own message and end the
  // program.
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      const QString& name = unknown.first();
      return fail(Tr("CommandLine", "unbekannte Option '%1'")
                      .arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
    }
    // The only other refusal of this parser: --level or --scale as the last argument.
    if (parser.errorText().startsWith(QLatin1String("Missing value"))) {
      // Which option lacks its value is told only by the parser's English message, so these tests
      // depend on its wording. --level has no test of its own and is what remains at the end.
      if (parser.errorText().contains(QLatin1String("scale"))) {
        return fail(Tr("CommandLine", "nach --scale fehlt der Maßstab"));
      }
      if (parser.errorText().contains(QLatin1String("difficulty"))) {
        return fail(Tr("CommandLine", "nach --difficulty fehlt die Stufe"));
      }
      if (parser.errorText().contains(QLatin1String("colors"))) {
        return fail(Tr("CommandLine", "nach --colors fehlt das Aussehen"));
      }
      return fail(Tr("CommandLine", "nach --level fehlt der Name der Datei"));
    }
    return fail(parser.errorText());
  }
  // Comes before the checks of values and combinations, so --help answers even beside "--scale 9".
  // An option the parser doesn't know is still refused first.
  if (parser.isSet(help)) {
    result.output = Utf8(HelpText());
    result.exitStatus = 0;
    return result;
  }
  if (parser.isSet(version)) {
    result.output = std::string(kProgram) + " " + QUARVENT_VERSION + "\n";
    result.exitStatus = 0;
    return result;
  }
  // The parser gathers these apart from the options, so "--random --mute 7" and "7 --random" both
  // give building 7. --daily or --random takes the first one; what is left over is refused further
  // down.
  QStringList positional = parser.positionalArguments();
  result.random = parser.isSet(random);
  result.daily = parser.isSet(daily);
  // Must come before the positional arguments are handed out: with --daily and --random both set,
  // it would be unclear whose the first one is.
  if (result.daily && (result.random || parser.isSet(level))) {
    return fail(Tr("CommandLine", "--daily geht weder mit --level noch mit --random zusammen"));
  }
  if (result.daily && !positional.isEmpty()) {
    const QString date = positional.takeFirst();
    result.dailyDate = ParseDate(Utf8(date));
    if (!result.dailyDate) {
      return fail(
          Tr("CommandLine", "'%1' ist kein Datum: geschrieben wird es JJJJ-MM-TT").arg(date));
    }
  }
  if (parser.isSet(difficulty)) {
    // For an option given more than once, value() returns the last: "--difficulty easy
    // --difficulty hard" plays hard. The same goes for --level, --scale and --colors.
    const QString value = parser.value(difficulty);
    result.difficulty = ParseDifficulty(Utf8(value));
    if (!result.difficulty) {
      return fail(
          Tr("CommandLine", "'%1' ist keine Stufe: erlaubt sind easy, normal und hard").arg(value));
    }
  }
  if (result.random && !positional.isEmpty()) {
    const QString number = positional.takeFirst();
    result.seed = generator::ParseSeed(Utf8(number));
    if (!result.seed) {
      return fail(Tr("CommandLine",
                     "'%1' ist keine Gebäudenummer: sie reichen von 0 bis 18446744073709551615")
                      .arg(number));
    }
  }
  // Catches a second value, as the 8 in "--random 7 8", and also a lone "7" without --random or
  // --daily, which nothing has taken.
  if (!positional.isEmpty()) {
    return fail(Tr("CommandLine", "unerwartetes Argument '%1'").arg(positional.first()));
  }
  if (parser.isSet(level)) {
    // Tested after the number, so "--random x --level FILE" complains about the x first.
    if (result.random) {
      return fail(Tr("CommandLine", "--level und --random gehen nicht zusammen"));
    }
    // As the system spells file names, so that any name the shell passed opens.
    result.levelFile = QFile::encodeName(parser.value(level)).toStdString();
  }
  if (parser.isSet(scale)) {
    const QString value = parser.value(scale);
    // An empty result here is a refusal; without --scale the field stays empty too, which tells
    // the caller that no scale was asked for.
    result.scale = ParseScale(value);
    if (!result.scale) {
      return fail(
          Tr("CommandLine", "'%1' ist kein Maßstab: erlaubt sind 1, 1.5, 2, 2.5, 3, 3.5 und 4")
              .arg(value));
    }
  }
  if (parser.isSet(colors)) {
    const QString value = parser.value(colors);
    result.colors = ParseBoardLook(Utf8(value));
    if (!result.colors) {
      return fail(
          Tr("CommandLine", "'%1' ist kein Aussehen: erlaubt sind standard und safe").arg(value));
    }
  }
  result.mute = parser.isSet(mute);
  result.records = !parser.isSet(noRecords);
  return result;
}

}  // namespace quarvent
