// The record line: what is written reads back the same, and every damaged line is refused.
#include <gtest/gtest.h>

#include "records/record_line.h"

namespace quarvent::records {
namespace {

constexpr std::string_view kWhen = "2024-05-01T12:34:56+0200";
// The prefix is followed by 64 lower case hexadecimal digits, the length of a SHA-256 digest.
constexpr std::string_view kDrawing =
    "sha256:0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

TEST(RecordLine, EveryOutcomeAndBuildingReadsBackAsWritten) {
  // The samples cover the edges of the fields: 18446744073709551615 is 2^64 - 1, the largest
  // 64-bit number, one time is zero and one offset is negative. Seconds left are set only for won
  // games, and a difficulty only for random and daily buildings.
  const Record records[] = {
      {kWhen, "builtin", Outcome::Won, 834, 41, 2, 3, 4, std::nullopt, false},
      {kWhen, "random:18446744073709551615", Outcome::Lost, 1200, std::nullopt, 0, 7, 0,
       Difficulty::Hard, true},
      {kWhen, "daily:2026-12-18", Outcome::Won, 412, 77, 0, 0, 0, Difficulty::Normal, true},
      {kWhen, kDrawing, Outcome::GaveUp, 5, std::nullopt, 1, 0, 12, std::nullopt, false},
      {"2025-12-31T23:59:59-0330", "random:3", Outcome::Quit, 0, std::nullopt, 0, 0, 0,
       Difficulty::Easy, false},
  };
  for (const Record& record : records) {
    const std::string line = FormatRecord(record);
    // This must hold before the next line cuts the last character: on an empty string, size() - 1
    // would wrap around.
    ASSERT_TRUE(line.ends_with('\n'));
    // FormatRecord ends the line with a newline, but ParseRecord expects it without one.
    const ParsedLine parsed = ParseRecord(std::string_view(line).substr(0, line.size() - 1));
    ASSERT_EQ(parsed.verdict, LineVerdict::Read) << line;
    const Record& r = parsed.record;
    // The fields are compared one by one, so a failure names the field that did not survive.
    EXPECT_EQ(r.when, record.when);
    EXPECT_EQ(r.building, record.building);
    EXPECT_EQ(r.outcome, record.outcome);
    EXPECT_EQ(r.tenths, record.tenths);
    EXPECT_EQ(r.secondsLeft, record.secondsLeft);
    EXPECT_EQ(r.hints, record.hints);
    EXPECT_EQ(r.resets, record.resets);
    EXPECT_EQ(r.undos, record.undos);
    EXPECT_EQ(r.difficulty, record.difficulty);
    EXPECT_EQ(r.edited, record.edited);
  }
  // Reading back what was written would still succeed if writer and reader changed together, so
  // the exact text is pinned here. The leading 3 is the version, 834 tenths become 83.4, and the
  // two dashes stand for no difficulty and not edited.
  EXPECT_EQ(FormatRecord(records[0]), "3 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3 4 - -\n");
  EXPECT_EQ(FormatRecord(records[1]),
            "3 2024-05-01T12:34:56+0200 random:18446744073709551615 lost 120.0 - 0 7 0 hard "
            "edited\n");
}

// Lines written before undo, difficulties and edited games read on: no undos
// in version 1, where a numbered building was a normal one, and no game of
// either version was edited.
TEST(RecordLine, VersionOneAndTwoLinesStillRead) {
  // Only the fields that depend on the version are listed. The first two lines differ in the
  // building: builtin gets no difficulty, while random:7 gets one that the line does not contain.
  const struct {
    std::string_view line;
    std::int32_t undos;
    std::optional<Difficulty> difficulty;
  } cases[] = {
      {"1 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3", 0, std::nullopt},
      {"1 2024-05-01T12:34:56+0200 random:7 lost 83.4 - 2 3", 0, Difficulty::Normal},
      {"2 2024-05-01T12:34:56+0200 random:7 won 83.4 41 2 3 5 hard", 5, Difficulty::Hard},
      {"2 2024-05-01T12:34:56+0200 builtin quit 83.4 - 2 3 0 -", 0, std::nullopt},
  };
  for (const auto& c : cases) {
    const ParsedLine parsed = ParseRecord(c.line);
    ASSERT_EQ(parsed.verdict, LineVerdict::Read) << c.line;
    EXPECT_EQ(parsed.record.undos, c.undos);
    EXPECT_EQ(parsed.record.difficulty, c.difficulty);
    // In all four lines resets is 3, the last field that the versions share, so a reader that
    // slipped by one field would show it here.
    EXPECT_EQ(parsed.record.resets, 3);
    EXPECT_FALSE(parsed.record.edited);
  }
  // Each version has exactly its own fields.
  for (const std::string_view line : {
           "1 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3 0 -",
           "2 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3",
           "2 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3 0 - -",
           "3 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3 0 -",
       }) {
    // Version 1 has 8 fields, version 2 has 10 and version 3 has 11. The lines above carry a count
    // that belongs to another version, which must be refused, not filled in or cut down.
    EXPECT_EQ(ParseRecord(line).verdict, LineVerdict::Damaged) << line;
  }
}

TEST(RecordLine, DamagedLinesAreRefusedAndLaterVersionsTold) {
  const std::string good = "1 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3";
  const std::string good2 = "2 2024-05-01T12:34:56+0200 random:5 won 83.4 41 2 3 1 easy";
  // Many damaged lines below are one of these two with a small change. Both must read as they
  // stand, or a refusal would say nothing about the change.
  ASSERT_EQ(ParseRecord(good2).verdict, LineVerdict::Read);
  ASSERT_EQ(ParseRecord(good).verdict, LineVerdict::Read);
  // The line is an owning string because some cases are joined from parts and one contains zero
  // bytes. That one needs its explicit length: 52 takes the 50 visible characters, the written
  // zero and the one that ends the literal.
  const struct {
    std::string line;
    // Newer depends on the version number alone: "17 anything at all" has no valid field after it
    // and still counts as newer, so a line from a later version is not mistaken for damage. "0"
    // and "01" are no versions at all. Among known versions the reader is strict: one space
    // between fields, exactly one decimal in the time, no leading zero, lower case words, and a
    // date that exists, so 2026-02-30 fails. Seconds left must be present for a won game and
    // absent for a lost one.
    LineVerdict verdict;
  } cases[] = {
      {"", LineVerdict::Damaged},
      {"garbage", LineVerdict::Damaged},
      {std::string("1 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3\0", 52),
       LineVerdict::Damaged},
      {good + " ", LineVerdict::Damaged},
      {good + " 9", LineVerdict::Damaged},
      {good.substr(0, good.size() - 2), LineVerdict::Damaged},  // a truncated line
      {"1 2024-05-01 12:34:56+0200 builtin won 83.4 41 2 3", LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 builtin  won 83.4 41 2 3", LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 Builtin won 83.4 41 2 3", LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 random: won 83.4 41 2 3", LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 random:123456789012345678901 won 83.4 41 2 3",
       LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 sha256:ABC won 83.4 41 2 3", LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 builtin draw 83.4 41 2 3", LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 builtin won 83 41 2 3", LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 builtin won 83.45 41 2 3", LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 builtin won -3.4 41 2 3", LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 builtin won 9999999999.4 41 2 3", LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 builtin won 83.4 - 2 3", LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 builtin lost 83.4 41 2 3", LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 builtin won 83.4 41 x 3", LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 builtin won 083.4 41 2 3", LineVerdict::Damaged},
      {"1 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3\r", LineVerdict::Damaged},
      {"01 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3", LineVerdict::Damaged},
      {"0 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3", LineVerdict::Damaged},
      {good + std::string(300, ' '), LineVerdict::Damaged},
      {"2 2024-05-01T12:34:56+0200 random:5 won 83.4 41 2 3 1 Easy", LineVerdict::Damaged},
      {"2 2024-05-01T12:34:56+0200 random:5 won 83.4 41 2 3 -1 easy", LineVerdict::Damaged},
      {"2 2024-05-01T12:34:56+0200 random:5 won 83.4 41 2 3 1 easy -", LineVerdict::Damaged},
      {"2 2024-05-01T12:34:56+0200 daily:2026-02-30 won 83.4 41 2 3 1 normal",
       LineVerdict::Damaged},
      {"2 2024-05-01T12:34:56+0200 daily:26-12-18 won 83.4 41 2 3 1 normal", LineVerdict::Damaged},
      {good2 + " ", LineVerdict::Damaged},
      {"3 2024-05-01T12:34:56+0200 random:5 won 83.4 41 2 3 1 easy Edited", LineVerdict::Damaged},
      {"3 2024-05-01T12:34:56+0200 random:5 won 83.4 41 2 3 1 easy edited -", LineVerdict::Damaged},
      {"3 2024-05-01T12:34:56+0200 random:5 won 83.4 41 2 3 1 easy yes", LineVerdict::Damaged},
      {"4 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3 extra", LineVerdict::Newer},
      {"17 anything at all", LineVerdict::Newer},
  };
  for (const auto& c : cases) {
    // EXPECT lets the loop go on, so one run reports each line that is judged wrongly.
    EXPECT_EQ(ParseRecord(c.line).verdict, c.verdict) << c.line;
  }
}

}  // namespace
}  // namespace quarvent::records
