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
      {kWhen, "builtin", Outcome::Won, 834, 41, 2, 3},
      {kWhen, "random:18446744073709551615", Outcome::Lost, 1200, std::nullopt, 0, 7},
      {kWhen, kDrawing, Outcome::GaveUp, 5, std::nullopt, 1, 0},
      {"2025-12-31T23:59:59-0330", "builtin", Outcome::Quit, 0, std::nullopt, 0, 0},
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
  }
  EXPECT_EQ(FormatRecord(records[0]), "1 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3\n");
}

TEST(RecordLine, DamagedLinesAreRefusedAndLaterVersionsTold) {
  const std::string good = "1 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3";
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
      {"2 2024-05-01T12:34:56+0200 builtin won 83.4 41 2 3 extra", LineVerdict::Newer},
      {"17 anything at all", LineVerdict::Newer},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseRecord(c.line).verdict, c.verdict) << c.line;
  }
}

}  // namespace
}  // namespace quarvent::records
