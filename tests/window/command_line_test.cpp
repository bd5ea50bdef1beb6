// The command line: help, version, mute, the building to play and the answers to wrong options.
#include <gtest/gtest.h>

#include "window/command_line.h"

namespace quarvent {
namespace {

// Runs ParseCommandLine on short option lists and checks the CommandLine it returns, without
// starting a window. Parse puts the program name first, as in argv, so the options under test
// begin at index 1. An empty exitStatus means the game goes on to play, with mute, levelFile,
// random and seed saying how. Status 0 comes with text in output, and status 2 with one line in
// errors.
CommandLine Parse(std::initializer_list<const char*> options) {
  QStringList arguments{QStringLiteral("quarvent")};
  for (const char* option : options) arguments << QString::fromUtf8(option);
  return ParseCommandLine(arguments);
}

TEST(CommandLineTest, NoArgumentsPlaysWithSound) {
  const CommandLine line = Parse({});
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

TEST(CommandLineTest, HelpNamesEveryOption) {
  // With a single dash, "-help" must be read as the long option, not as -h followed by the letters
  // e, l and p.
  for (const char* spelling : {"--help", "-h", "-help"}) {
    SCOPED_TRACE(spelling);
    const CommandLine line = Parse({spelling});
    ASSERT_EQ(line.exitStatus, 0);
    EXPECT_EQ(line.errors, "");
    // Searching backwards from position 0 can match only at the very start, so the usage line has
    // to come first.
    EXPECT_EQ(line.output.rfind("Usage: quarvent [options]", 0), 0u) << line.output;
    for (const char* option : {"--help", "--version", "--mute", "--level <FILE>", "--random"}) {
      EXPECT_NE(line.output.find(option), std::string::npos) << option;
    }
  }
}

TEST(CommandLineTest, VersionIsNameAndNumber) {
  const CommandLine line = Parse({"--version"});
  ASSERT_EQ(line.exitStatus, 0);
  EXPECT_EQ(line.output, std::string("quarvent ") + QUARVENT_VERSION + "\n");
}

// Help wins over everything else; a wrong option wins over help.
TEST(CommandLineTest, Combinations) {
  EXPECT_EQ(Parse({"--mute", "--help"}).exitStatus, 0);
  EXPECT_EQ(Parse({"--version", "--mute"}).output,
            std::string("quarvent ") + QUARVENT_VERSION + "\n");
  EXPECT_EQ(Parse({"--help", "--bogus"}).exitStatus, 2);
}

TEST(CommandLineTest, WrongArgumentsEndWithStatusTwoAndOneLine) {
  struct Case {
    // The list only refers to its elements. They live as long as the cases array, so a row must
    // not be copied to outlive it.
    std::initializer_list<const char*> arguments;
    const char* message;
  };
  // 18446744073709551615 is 2^64 - 1, the largest 64-bit seed; one more must be refused, not wrap
  // round to 0. A bare number is accepted only along with --random, and only one: after "1", the
  // "2" is left over.
  const Case cases[] = {
      {{"--bogus"}, "quarvent: unknown option '--bogus' (see 'quarvent --help')\n"},
      {{"-x"}, "quarvent: unknown option '-x' (see 'quarvent --help')\n"},
      {{"--mute", "--loud"}, "quarvent: unknown option '--loud' (see 'quarvent --help')\n"},
      {{"level.txt"}, "quarvent: unexpected argument 'level.txt' (see 'quarvent --help')\n"},
      {{"--level"}, "quarvent: Missing value after '--level'. (see 'quarvent --help')\n"},
      {{"--level", "a.txt", "--random"},
       "quarvent: --level and --random cannot be used together (see 'quarvent --help')\n"},
      {{"--random", "12x"},
       "quarvent: '12x' is no building number: they run from 0 to 18446744073709551615 (see "
       "'quarvent --help')\n"},
      {{"--random", "18446744073709551616"},
       "quarvent: '18446744073709551616' is no building number: they run from 0 to "
       "18446744073709551615 (see 'quarvent --help')\n"},
      {{"--random", "1", "2"}, "quarvent: unexpected argument '2' (see 'quarvent --help')\n"},
      {{"7"}, "quarvent: unexpected argument '7' (see 'quarvent --help')\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.exitStatus, 2);
    EXPECT_EQ(line.errors, c.message);
    EXPECT_EQ(line.output, "");
  }
}

TEST(CommandLineTest, ChoosesTheBuilding) {
  struct Case {
    std::initializer_list<const char*> arguments;
    std::optional<std::string> levelFile;
    bool random;
    std::optional<std::uint64_t> seed;
  };
  // The number is an argument of its own, not the value of --random, so "5" may also stand before
  // it. Without a number the seed stays empty, which differs from seed 0.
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
    // Set after parsing, so that a row refused by mistake shows the parser's own message.
    SCOPED_TRACE(line.errors);
    EXPECT_FALSE(line.exitStatus.has_value());
    EXPECT_EQ(line.levelFile, c.levelFile);
    EXPECT_EQ(line.random, c.random);
    EXPECT_EQ(line.seed, c.seed);
  }
}

}  // namespace
}  // namespace quarvent
