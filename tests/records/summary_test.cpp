// The summary of the records: one building's games, wins, best time and last results, and totals.
#include <gtest/gtest.h>

#include "records/record_line.h"
#include "records/records_text.h"
#include "records/summary.h"

namespace quarvent::records {
namespace {

std::string Game(std::string_view building, Outcome outcome, std::int64_t tenths,
                 std::string_view when = "2024-05-01T12:34:56+0200") {
  Record r{when, building, outcome, tenths, std::nullopt, 0, 0};
  if (outcome == Outcome::Won) r.secondsLeft = 10;
  return FormatRecord(r);
}

TEST(Summary, CountsThisBuildingAndAllAndKeepsTheLastFiveOldestFirst) {
  std::string text;
  text += Game("builtin", Outcome::Won, 900);
  text += Game("random:7", Outcome::Won, 100);  // faster, but another building
  text += Game("builtin", Outcome::Lost, 1000);
  text += "damaged\n";
  text += Game("builtin", Outcome::Won, 845);
  text += Game("builtin", Outcome::GaveUp, 30);
  text += Game("builtin", Outcome::Quit, 40);
  text += Game("builtin", Outcome::Won, 870, "2024-05-02T08:00:00+0200");
  const Summary s = Summarize(text, "builtin");
  EXPECT_EQ(s.games, 6);
  EXPECT_EQ(s.wins, 3);
  EXPECT_EQ(s.bestTenths, 845);
  EXPECT_EQ(s.totalGames, 7);
  EXPECT_EQ(s.totalWins, 4);
  EXPECT_EQ(s.buildings, 2);
  EXPECT_EQ(s.skipped, 1);
  ASSERT_EQ(s.lastCount, kLastResults);
  const Outcome expected[] = {Outcome::Lost, Outcome::Won, Outcome::GaveUp, Outcome::Quit,
                              Outcome::Won};
  for (std::size_t i = 0; i < kLastResults; ++i) EXPECT_EQ(s.last[i].outcome, expected[i]) << i;
  EXPECT_EQ(s.last[4].when, "2024-05-02T08:00:00+0200");

  const Summary none = Summarize(text, "random:8");
  EXPECT_EQ(none.games, 0);
  EXPECT_FALSE(none.bestTenths);
  EXPECT_EQ(none.totalGames, 7);
}

TEST(Summary, TheMessageNamesTheFiguresAndTheWinLineTheBest) {
  std::string text = Game("builtin", Outcome::Won, 845) + Game("builtin", Outcome::Lost, 10);
  const std::vector<Message> lines = RecordsMessage(Summarize(text, "builtin"), std::nullopt);
  std::string shown;
  for (const Message& line : lines) shown += Render(line, SourceText) + "\n";
  EXPECT_EQ(shown,
            "Dieses Gebäude – Spiele: 2, gewonnen: 1\n"
            "Bestzeit: 84,5 s\n"
            "Die letzten Spiele:\n"
            "2024-05-01 12:34  gewonnen nach 84,5 s\n"
            "2024-05-01 12:34  verloren nach 1,0 s\n"
            "\n"
            "Alle Gebäude (1) – Spiele: 2, gewonnen: 1\n");
  EXPECT_EQ(Render(WinTimeMessage(845, std::nullopt, true)),
            "Zeit: 84,5 s – Bestzeit für dieses Gebäude!");
  EXPECT_EQ(Render(WinTimeMessage(845, 900, true)), "Zeit: 84,5 s – Bestzeit für dieses Gebäude!");
  EXPECT_EQ(Render(WinTimeMessage(950, 900, true)), "Zeit: 95,0 s – Bestzeit: 90,0 s");
  EXPECT_EQ(Render(WinTimeMessage(950, 900, false)), "Zeit: 95,0 s");
}

}  // namespace
}  // namespace quarvent::records
