// The command line: help, version, mute, the building to play and the answers to wrong options.
#include <gtest/gtest.h>

#include "app/command_line.h"

#include "l10n/terminal_columns.h"
#include "tests/support/in_language.h"

namespace quarvent {
namespace {

using l10n::Language;
using testing::InLanguage;

// Feeds made-up argument lists to ParseCommandLine and checks the CommandLine it returns, without
// opening a window. Each test goes through Parse, which puts the program's name in front, and then
// reads the result's fields. An empty exitStatus means the game goes on to play; 0 comes with text
// in output, while 1 and 2 come with a message in errors. Tests that compare translated text hold
// an InLanguage object while they parse, so the language has to be chosen before Parse is called.
CommandLine Parse(std::initializer_list<const char*> options) {
  // The first entry stands for the program's own name, not for an option. Without it the first
  // real option would take that place; a stray word further on is refused, as 'level.txt' is
  // below.
  QStringList arguments{QStringLiteral("quarvent")};
  for (const char* option : options) arguments << QString::fromUtf8(option);
  return ParseCommandLine(arguments);
}

TEST(CommandLineTest, NoArgumentsPlaysWithSound) {
  const CommandLine line = Parse({});
  // Empty is not the same as 0 here: 0 is what help and version give when the program should end
  // at once with success, so has_value() is what tells playing from ending.
  EXPECT_FALSE(line.exitStatus.has_value());
  EXPECT_FALSE(line.mute);
  EXPECT_EQ(line.output, "");
  EXPECT_EQ(line.errors, "");
}

TEST(CommandLineTest, MutePlaysSilently) {
  const CommandLine line = Parse({"--mute"});
  EXPECT_FALSE(line.exitStatus.has_value());
  EXPECT_TRUE(line.mute);
}

TEST(CommandLineTest, HelpNamesEveryOptionInThePlayersLanguage) {
  // The level field holds the option together with its translated placeholder, such as '--level
  // DATEI', so a help text with the placeholder left in another language fails.
  struct Case {
    Language language;
    const char* usage;
    const char* level;
    const char* languageLine;
  };
  // Each element is spelled Case{...} because a range-for over a bare brace list has to deduce the
  // element type; plain inner braces would not compile.
  for (const Case c :
       {Case{Language::German, "Aufruf: quarvent [Optionen]\n", "--level DATEI",
             "Die Sprache kommt aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG"},
        Case{Language::English, "Usage: quarvent [options]\n", "--level FILE",
             "The language comes from LANGUAGE, LC_ALL, LC_MESSAGES or LANG"},
        Case{Language::French, "Utilisation : quarvent [options]\n", "--level FICHIER",
             "La langue vient de LANGUAGE, LC_ALL, LC_MESSAGES ou LANG"},
        Case{Language::Spanish, "Uso: quarvent [opciones]\n", "--level ARCHIVO",
             "El idioma sale de LANGUAGE, LC_ALL, LC_MESSAGES o LANG"},
        Case{Language::Italian, "Uso: quarvent [opzioni]\n", "--level FILE",
             "La lingua viene da LANGUAGE, LC_ALL, LC_MESSAGES o LANG"},
        Case{Language::Polish, "Użycie: quarvent [opcje]\n", "--level PLIK",
             "Język pochodzi z LANGUAGE, LC_ALL, LC_MESSAGES lub LANG"},
        Case{Language::ChineseSimplified, "用法：quarvent [选项]\n", "--level 文件",
             "语言取自 LANGUAGE、LC_ALL、LC_MESSAGES 或 LANG"},
        Case{Language::Russian, "Использование: quarvent [параметры]\n", "--level ФАЙЛ",
             "Язык берётся из LANGUAGE, LC_ALL, LC_MESSAGES или LANG"},
        Case{Language::PortugueseBrazil, "Uso: quarvent [opções]\n", "--level ARQUIVO",
             "O idioma vem de LANGUAGE, LC_ALL, LC_MESSAGES ou LANG"},
        Case{Language::Japanese, "使い方: quarvent [オプション]\n", "--level ファイル",
             "言語は LANGUAGE、LC_ALL、LC_MESSAGES、LANG"},
        Case{Language::Korean, "사용법: quarvent [옵션]\n", "--level 파일",
             "언어는 LANGUAGE, LC_ALL, LC_MESSAGES, LANG"},
        Case{Language::Dutch, "Gebruik: quarvent [opties]\n", "--level BESTAND",
             "De taal komt uit LANGUAGE, LC_ALL, LC_MESSAGES of LANG"}}) {
    // The object needs a name to last through the three parses below; an unnamed one would be
    // destroyed at the end of its own statement.
    const InLanguage language(c.language);
    // '-help' with one dash must be read as the long option, not as a bundle of the letters h, e,
    // l and p. '-level' in ChoosesTheBuilding relies on the same reading.
    for (const char* spelling : {"--help", "-h", "-help"}) {
      SCOPED_TRACE(spelling);
      const CommandLine line = Parse({spelling});
      // An empty exitStatus also compares unequal to 0, so a spelling that would start the game
      // fails here, before its empty output is searched.
      ASSERT_EQ(line.exitStatus, 0);
      EXPECT_EQ(line.errors, "");
      // With position 0, rfind can match only at the very start, so this checks that the output
      // begins with the usage line rather than merely containing it.
      EXPECT_EQ(line.output.rfind(c.usage, 0), 0u) << line.output;
      // A trailing space or bracket, as in '--difficulty ' or '--daily [', asks that something
      // follows the option's name in the help, whatever the language calls it.
      for (const char* option :
           {"--help", "--version", "--mute", c.level, "--random [N]", "--daily [", "--difficulty ",
            "--scale F", "--colors ", c.languageLine}) {
        EXPECT_NE(line.output.find(option), std::string::npos) << option;
      }
      // Wrapped for a terminal of 80 columns, where a Chinese, Japanese or Korean character
      // takes two.
      std::size_t start = 0;
      // Takes the output apart at its line breaks. For 'ab\ncd\n' it measures 0 to 2, then 3 to 5,
      // and stops when the search from 6 finds nothing. Text after the last line break would not
      // be measured, so the help's last line counts only if it ends with one.
      for (std::size_t end; (end = line.output.find('\n', start)) != std::string::npos;
           start = end + 1) {
        // Decoded before measuring, because columns go by characters and not bytes: '用' is three
        // bytes in UTF-8 but takes two columns.
        const QString text = QString::fromUtf8(line.output.substr(start, end - start));
        // One less than the terminal's 80, so that the last column stays free.
        EXPECT_LE(l10n::TerminalColumns(text), 79) << text.toStdString();
      }
    }
  }
}

TEST(CommandLineTest, VersionIsNameAndNumberInEitherLanguage) {
  for (const Language language : {Language::German, Language::English}) {
    const InLanguage chosen(language);
    const CommandLine line = Parse({"--version"});
    ASSERT_EQ(line.exitStatus, 0);
    // The whole output is compared, so an extra word or a second line fails too. The std::string
    // on the left is what lets + join the pieces.
    EXPECT_EQ(line.output, std::string("quarvent ") + QUARVENT_VERSION + "\n");
  }
}

// Help wins over everything else; a wrong option wins over help.
TEST(CommandLineTest, Combinations) {
  EXPECT_EQ(Parse({"--mute", "--help"}).exitStatus, 0);
  // An option after --version neither starts the game nor adds to the output.
  EXPECT_EQ(Parse({"--version", "--mute"}).output,
            std::string("quarvent ") + QUARVENT_VERSION + "\n");
  // The wrong option comes after --help and still decides the status, so the whole list has to be
  // checked before help is answered.
  EXPECT_EQ(Parse({"--help", "--bogus"}).exitStatus, 2);
}

// A step from 1 to 4 for this run only; without the option the window's own choice stands.
TEST(CommandLineTest, ScaleForThisRun) {
  EXPECT_EQ(Parse({}).scale, std::nullopt);
  struct Case {
    const char* value;
    double scale;
  };
  for (const Case c :
       {Case{"1", 1.0}, Case{"1.5", 1.5}, Case{"2", 2.0}, Case{"3.0", 3.0}, Case{"4", 4.0}}) {
    const CommandLine line = Parse({"--scale", c.value});
    EXPECT_FALSE(line.exitStatus.has_value()) << c.value;
    // Compared without a tolerance, which works because whole and half numbers are held exactly in
    // a double. '3.0' passes as 3, so a trailing zero is allowed.
    EXPECT_EQ(line.scale, c.scale) << c.value;
  }
  // 0, 0.5 and 4.5 lie outside the range, and 1.25 lies inside it but between two half steps.
  // '1e0' equals the allowed 1 and is still refused, so a general number parser followed by a
  // range check is not enough; 'nan' and 'inf' are refused as well.
  for (const char* wrong : {"0", "0.5", "1.25", "4.5", "-2", "nan", "inf", "1e0", "", "two"}) {
    EXPECT_EQ(Parse({"--scale", wrong}).exitStatus, 2) << wrong;
  }
}

// The launcher script asks the game for its refusals, so that they are in the player's
// language; a kind it does not know is an unknown option like any other.
TEST(CommandLineTest, LauncherMessagesInThePlayersLanguage) {
  struct Case {
    Language language;
    const char* kind;
    const char* message;
  };
  for (const Case c : {
           Case{Language::English, "no-data",
                "quarvent: the game data directory /opt/q/share is missing\n"},
           Case{Language::German, "no-data",
                "quarvent: Der Ordner /opt/q/share mit den Daten des Spiels fehlt\n"},
           Case{Language::Japanese, "no-data",
                "quarvent: ゲームのデータフォルダー /opt/q/share がありません\n"},
           Case{Language::French, "unplaced",
                "quarvent : impossible de savoir où le lanceur /opt/q/share est installé\n"},
       }) {
    const InLanguage language(c.language);
    // The option takes two values, the kind of refusal and a path. The path stands at a different
    // place in each translation, so it must be filled into the sentence, not appended to it.
    const CommandLine line = Parse({"--launcher-message", c.kind, "/opt/q/share"});
    // Status 1 keeps the launcher's own refusals apart from status 2, which stands for wrong
    // arguments.
    EXPECT_EQ(line.exitStatus, 1) << c.kind;
    EXPECT_EQ(line.output, "");
    EXPECT_EQ(line.errors, c.message);
  }
  const InLanguage english(Language::English);
  EXPECT_EQ(Parse({"--launcher-message", "other", "/x"}).exitStatus, 2);
}

// The board's look for this run only; without the option the one chosen last in the game.
TEST(CommandLineTest, ColorsForThisRun) {
  EXPECT_EQ(Parse({}).colors, std::nullopt);
  EXPECT_EQ(Parse({"--colors", "safe"}).colors, BoardLook::Safe);
  EXPECT_EQ(Parse({"--colors", "standard"}).colors, BoardLook::Standard);
  // The value may also be joined with an equals sign, and the option after it must still be read
  // as its own.
  EXPECT_EQ(Parse({"--colors=safe", "--mute"}).colors, BoardLook::Safe);
  // Letter case counts, so 'Safe' is refused. An empty value is an error as well, not the same as
  // leaving the option out.
  for (const char* wrong : {"Safe", "", "colour-blind", "1"}) {
    EXPECT_EQ(Parse({"--colors", wrong}).exitStatus, 2) << wrong;
  }
}

TEST(CommandLineTest, WrongArgumentsEndWithStatusTwoAndOneLine) {
  const InLanguage english(Language::English);
  struct Case {
    // An initializer_list only points at an array. Brace-initialising cases directly keeps those
    // arrays alive as long as cases itself; a Case copied somewhere that outlives it would point
    // at nothing.
    std::initializer_list<const char*> arguments;
    const char* message;
  };
  // 18446744073709551616 is one more than the largest 64-bit number, so it must be refused and not
  // wrap round to 0. --random takes one number at most, which leaves the '2' after '1' unexpected,
  // and a lone '7' without --random is unexpected too. '2,5' shows that a decimal comma is not
  // accepted.
  const Case cases[] = {
      {{"--bogus"}, "quarvent: unknown option '--bogus' (see 'quarvent --help')\n"},
      {{"-x"}, "quarvent: unknown option '-x' (see 'quarvent --help')\n"},
      {{"--mute", "--loud"}, "quarvent: unknown option '--loud' (see 'quarvent --help')\n"},
      {{"level.txt"}, "quarvent: unexpected argument 'level.txt' (see 'quarvent --help')\n"},
      {{"--level"}, "quarvent: --level needs the name of a file (see 'quarvent --help')\n"},
      {{"--level", "a.txt", "--random"},
       "quarvent: --level and --random cannot be used together (see 'quarvent --help')\n"},
      {{"--random", "12x"},
       "quarvent: '12x' is not a valid building number: they run from 0 to 18446744073709551615 "
       "(see "
       "'quarvent --help')\n"},
      {{"--random", "18446744073709551616"},
       "quarvent: '18446744073709551616' is not a valid building number: they run from 0 to "
       "18446744073709551615 (see 'quarvent --help')\n"},
      {{"--random", "1", "2"}, "quarvent: unexpected argument '2' (see 'quarvent --help')\n"},
      {{"7"}, "quarvent: unexpected argument '7' (see 'quarvent --help')\n"},
      {{"--scale"}, "quarvent: --scale needs a scale (see 'quarvent --help')\n"},
      {{"--scale", "5"},
       "quarvent: '5' is not a valid scale: use 1, 1.5, 2, 2.5, 3, 3.5 or 4 (see 'quarvent "
       "--help')\n"},
      {{"--scale", "2,5"},
       "quarvent: '2,5' is not a valid scale: use 1, 1.5, 2, 2.5, 3, 3.5 or 4 (see 'quarvent "
       "--help')\n"},
      {{"--colors"}, "quarvent: --colors needs a look (see 'quarvent --help')\n"},
      {{"--colors", "red"},
       "quarvent: 'red' is not a valid look: use standard or safe (see 'quarvent --help')\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.exitStatus, 2);
    // Compares the complete text, so a second complaint or a missing line break at the end fails
    // as well.
    EXPECT_EQ(line.errors, c.message);
    EXPECT_EQ(line.output, "");
  }
}

TEST(CommandLineTest, WrongArgumentsAreToldInGerman) {
  const InLanguage german(Language::German);
  struct Case {
    std::initializer_list<const char*> arguments;
    const char* message;
  };
  // --daily is refused beside --random or --level, whether it comes first or last, with one shared
  // message. 2026-02-30 has the right form but is no day of the calendar, and 18.12.2026 is a real
  // day in the wrong form; both get the same answer.
  const Case cases[] = {
      {{"--bogus"}, "quarvent: unbekannte Option '--bogus' (siehe 'quarvent --help')\n"},
      {{"level.txt"}, "quarvent: unerwartetes Argument 'level.txt' (siehe 'quarvent --help')\n"},
      {{"--level"}, "quarvent: nach --level fehlt der Name der Datei (siehe 'quarvent --help')\n"},
      {{"--scale"}, "quarvent: nach --scale fehlt der Maßstab (siehe 'quarvent --help')\n"},
      {{"--scale", "0.5"},
       "quarvent: '0.5' ist kein Maßstab: erlaubt sind 1, 1.5, 2, 2.5, 3, 3.5 und 4 (siehe "
       "'quarvent --help')\n"},
      {{"--level", "a.txt", "--random"},
       "quarvent: --level und --random gehen nicht zusammen (siehe 'quarvent --help')\n"},
      {{"--random", "12x"},
       "quarvent: '12x' ist keine Gebäudenummer: sie reichen von 0 bis 18446744073709551615 "
       "(siehe 'quarvent --help')\n"},
      {{"--daily", "--random"},
       "quarvent: --daily geht weder mit --level noch mit --random zusammen (siehe 'quarvent "
       "--help')\n"},
      {{"--level", "a.txt", "--daily"},
       "quarvent: --daily geht weder mit --level noch mit --random zusammen (siehe 'quarvent "
       "--help')\n"},
      {{"--daily", "2026-02-30"},
       "quarvent: '2026-02-30' ist kein Datum: geschrieben wird es JJJJ-MM-TT (siehe 'quarvent "
       "--help')\n"},
      {{"--daily", "18.12.2026"},
       "quarvent: '18.12.2026' ist kein Datum: geschrieben wird es JJJJ-MM-TT (siehe 'quarvent "
       "--help')\n"},
      {{"--difficulty"}, "quarvent: nach --difficulty fehlt die Stufe (siehe 'quarvent --help')\n"},
      {{"--colors"}, "quarvent: nach --colors fehlt das Aussehen (siehe 'quarvent --help')\n"},
      {{"--colors", "bunt"},
       "quarvent: 'bunt' ist kein Aussehen: erlaubt sind standard und safe (siehe 'quarvent "
       "--help')\n"},
      {{"--difficulty", "Hard"},
       "quarvent: 'Hard' ist keine Stufe: erlaubt sind easy, normal und hard (siehe 'quarvent "
       "--help')\n"},
  };
  for (const Case& c : cases) {
    const CommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.exitStatus, 2);
    EXPECT_EQ(line.errors, c.message);
  }
}

// The building of the day, with or without its date, and a difficulty for the run.
TEST(CommandLineTest, ChoosesTheDayAndTheDifficulty) {
  struct Case {
    std::initializer_list<const char*> arguments;
    bool daily;
    std::optional<CivilDate> date;
    std::optional<Difficulty> difficulty;
  };
  // 2024-02-29 exists because 2024 is a leap year, so the check has to know leap days and not just
  // cap February at 28. A bare --daily leaves the date empty, and a difficulty alone chooses
  // neither the day nor a random building.
  const Case cases[] = {
      {{"--daily"}, true, std::nullopt, std::nullopt},
      {{"--daily", "2024-02-29"}, true, CivilDate{2024, 2, 29}, std::nullopt},
      {{"--difficulty", "easy", "--random", "5"}, false, std::nullopt, Difficulty::Easy},
      {{"--difficulty=hard"}, false, std::nullopt, Difficulty::Hard},
      {{"--daily", "--difficulty", "normal"}, true, std::nullopt, Difficulty::Normal},
  };
  for (const Case& c : cases) {
    const CommandLine line = Parse(c.arguments);
    // If a case is refused by mistake, the parser's own message then appears beside the failed
    // check and names the reason.
    SCOPED_TRACE(line.errors);
    EXPECT_FALSE(line.exitStatus.has_value());
    EXPECT_EQ(line.daily, c.daily);
    EXPECT_EQ(line.dailyDate, c.date);
    EXPECT_EQ(line.difficulty, c.difficulty);
  }
}

TEST(CommandLineTest, ChoosesTheBuilding) {
  struct Case {
    std::initializer_list<const char*> arguments;
    std::optional<std::string> levelFile;
    bool random;
    std::optional<std::uint64_t> seed;
  };
  // The seed is optional so that '--random 0', which asks for building 0, differs from a bare
  // --random, which names none. The largest 64-bit number must come through unchanged. In '5
  // --random' the number stands before its option and still counts, though a number without
  // --random is refused above.
  const Case cases[] = {
      {{}, std::nullopt, false, std::nullopt},
      {{"--level", "my level.txt"}, "my level.txt", false, std::nullopt},
      {{"--level=../b.txt", "--mute"}, "../b.txt", false, std::nullopt},
      {{"-level", "c.txt"}, "c.txt", false, std::nullopt},
      {{"--random"}, std::nullopt, true, std::nullopt},
      {{"--random", "1234567"}, std::nullopt, true, 1234567},
      {{"--mute", "--random", "0"}, std::nullopt, true, 0},
      {{"--random", "18446744073709551615"}, std::nullopt, true, 18446744073709551615u},
      {{"5", "--random"}, std::nullopt, true, 5},
  };
  for (const Case& c : cases) {
    const CommandLine line = Parse(c.arguments);
    SCOPED_TRACE(line.errors);
    EXPECT_FALSE(line.exitStatus.has_value());
    EXPECT_EQ(line.levelFile, c.levelFile);
    EXPECT_EQ(line.random, c.random);
    EXPECT_EQ(line.seed, c.seed);
  }
}

}  // namespace
}  // namespace quarvent
