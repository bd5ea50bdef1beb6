// The record line: what is written reads back the same, and every damaged line is refused.
#include <gtest/gtest.h>

#include "records/record_line.h"

namespace quarvent::records {
namespace {

constexpr std::string_view kWhen = "2024-05-01T12:34:56+0200";
constexpr std::string_view kDrawing =
    "sha256:0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

TEST(RecordLine, EveryOutcomeAndBuildingReadsBackAsWritten) {
  const Record records[] = {
      {kWhen, "builtin", Outcome::Won, 834, 41, 2, 3, 4, std::nullopt},
      {kWhen, "random:18446744073709551615", Outcome::Lost, 1200, std::nullopt, 0, 7, 0,
       Difficulty::Hard},
      {kWhen, "daily:2026-12-18", Outcome::Won, 412, 77, 0, 0, 0, Difficulty::Normal},
      {kWhen, kDrawing, Outcome::GaveUp, 5, std::nullopt, 1, 0, 12, std::nullopt},
      {"2025-12-31T23:59:59-0330", "random:3", Outcome::Quit, 0, std::nullopt, 0, 0, 0,
       Difficulty::Easy},
  };
  for (const Record& record : records) {
    const std::string line = FormatRecord(record);
    ASSERT_TRUE(line.ends_with('\n'));
    const ParsedLine parsed = ParseRecord(std::string_view(line).substr(0, line.size() - 1));
    ASSERT_EQ(parsed.verdict, LineVerdict::Read) << line;
    const Record& r = parsed.record;
    EXPECT_EQ(r.when, record.when);
    EXPECT_EQ(r.building, record.building);
    EXPECT_EQ(r.outcome, record.outcome);
    EXPECT_EQ(r.tenths, record.tenths);
    EXPECT_EQ(r.secondsLeft, record.secondsLeft);
    EXPECT_EQ(r.hints, record.hints);
    EXPECT_EQ(r.resets, record.resets);
    EXPECT_EQ(r.undos, record.undos);
    EXPECT_EQ(r.difficulty, record.difficulty);
  }
  EXPECT_EQ(FormatRecord(records[0]), "2 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3 4 -\n");
  EXPECT_EQ(FormatRecord(records[1]),
            "2 2024-05-01T12:34:56+0200 random:18446744073709551615 lost 120.0 - 0 7 0 hard\n");
}

// Lines written before undo and difficulties read on: no undos, and a numbered
// building was a normal one.
TEST(RecordLine, VersionOneLinesStillRead) {
  const struct {
    std::string_view line;
    std::optional<Difficulty> difficulty;
  } cases[] = {
      {"1 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3", std::nullopt},
      {"1 2024-05-01T12:34:56+0200 random:7 lost 83.4 - 2 3", Difficulty::Normal},
  };
  for (const auto& c : cases) {
    const ParsedLine parsed = ParseRecord(c.line);
    ASSERT_EQ(parsed.verdict, LineVerdict::Read) << c.line;
    EXPECT_EQ(parsed.record.undos, 0);
    EXPECT_EQ(parsed.record.difficulty, c.difficulty);
    EXPECT_EQ(parsed.record.resets, 3);
  }
  // Version 1 has no undos or difficulty, version 2 must have both.
  EXPECT_EQ(ParseRecord("1 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3 0 -").verdict,
            LineVerdict::Damaged);
  EXPECT_EQ(ParseRecord("2 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3").verdict,
            LineVerdict::Damaged);
}

TEST(RecordLine, DamagedLinesAreRefusedAndLaterVersionsTold) {
  const std::string good = "1 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3";
  const std::string good2 = "2 2024-05-01T12:34:56+0200 random:5 won 83.4 41 2 3 1 easy";
  ASSERT_EQ(ParseRecord(good2).verdict, LineVerdict::Read);
  ASSERT_EQ(ParseRecord(good).verdict, LineVerdict::Read);
  const struct {
    std::string line;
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
      {"3 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3 extra", LineVerdict::Newer},
      {"17 anything at all", LineVerdict::Newer},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseRecord(c.line).verdict, c.verdict) << c.line;
  }
}

}  // namespace
}  // namespace quarvent::records
