// The summary of the records: one building's games, wins, best time and last results, and totals.
#include <gtest/gtest.h>

#include "records/record_line.h"
#include "records/records_text.h"
#include "records/summary.h"

namespace quarvent::records {
namespace {

std::string Game(std::string_view building, Outcome outcome, std::int64_t tenths,
                 std::string_view when = "2024-05-01T12:34:56+0200", std::int32_t hints = 0,
                 std::int32_t undos = 0, std::optional<Difficulty> difficulty = std::nullopt,
                 bool edited = false) {
  Record r{when, building, outcome, tenths, std::nullopt, hints, 0, undos, difficulty, edited};
  if (outcome == Outcome::Won) r.secondsLeft = 10;
  return FormatRecord(r);
}

constexpr std::string_view kAt = "2024-05-01T12:34:56+0200";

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
  const Summary s = Summarize(text, {"builtin"});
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

  const Summary none = Summarize(text, {"random:8"});
  EXPECT_EQ(none.games, 0);
  EXPECT_FALSE(none.bestTenths);
  EXPECT_EQ(none.totalGames, 7);
}

TEST(Summary, TheMessageNamesTheFiguresAndTheWinLineTheBest) {
  std::string text = Game("builtin", Outcome::Won, 845) + Game("builtin", Outcome::Lost, 10);
  text += Game("random:3", Outcome::Won, 400, kAt, 0, 0, Difficulty::Hard);
  text += Game("random:4", Outcome::Won, 300, kAt, 1, 0, Difficulty::Hard);  // with a hint
  const std::vector<Message> lines =
      RecordsMessage(Summarize(text, {"builtin"}), false, std::nullopt);
  std::string shown;
  for (const Message& line : lines) shown += Render(line, SourceText) + "\n";
  EXPECT_EQ(shown,
            "Dieses Gebäude – Spiele: 2, gewonnen: 1\n"
            "Bestzeit: 84,5 s\n"
            "Die letzten Spiele:\n"
            "2024-05-01 12:34  gewonnen nach 84,5 s (Tipps: 0, Resets: 0, zurückgenommen: 0)\n"
            "2024-05-01 12:34  verloren nach 1,0 s (Tipps: 0, Resets: 0, zurückgenommen: 0)\n"
            "\n"
            "Bestzeiten aller Gebäude – leicht: –, normal: –, schwer: 40,0 s\n"
            "Bestzeiten zählen nur Siege ohne Tipps und ohne zurückgenommene Züge.\n"
            "Alle Gebäude (3) – Spiele: 4, gewonnen: 3\n");
  EXPECT_EQ(Render(WinTimeMessage(845, std::nullopt, false, true)),
            "Zeit: 84,5 s – Bestzeit für dieses Gebäude!");
  EXPECT_EQ(Render(WinTimeMessage(845, 900, false, true)),
            "Zeit: 84,5 s – Bestzeit für dieses Gebäude!");
  EXPECT_EQ(Render(WinTimeMessage(950, 900, false, true)), "Zeit: 95,0 s – Bestzeit: 90,0 s");
  EXPECT_EQ(Render(WinTimeMessage(845, 900, true, true)),
            "Zeit: 84,5 s – mit Hilfe, keine Bestzeit");
  EXPECT_EQ(Render(WinTimeMessage(950, 900, false, false)), "Zeit: 95,0 s");
}

// A best time is a win without hints or steps taken back; the fastest win with
// help shows beside it only when it is faster. Each building counts at its own
// difficulty.
TEST(Summary, BestTimesLeaveHelpedWinsOutAndKeepDifficultiesApart) {
  std::string text;
  text += Game("random:9", Outcome::Won, 500, kAt, 0, 0, Difficulty::Normal);
  text += Game("random:9", Outcome::Won, 300, kAt, 2, 0, Difficulty::Normal);  // hints
  text += Game("random:9", Outcome::Won, 200, kAt, 0, 1, Difficulty::Normal);  // undo
  text += Game("random:9", Outcome::Won, 600, kAt, 0, 0, Difficulty::Easy);
  text += Game("random:9", Outcome::Won, 100, kAt, 0, 0, Difficulty::Easy);
  text += "1 2024-05-01T12:34:56+0200 random:9 won 45.0 10 0 0\n";  // an old, normal line
  const Summary normal = Summarize(text, {"random:9", Difficulty::Normal});
  EXPECT_EQ(normal.games, 4);
  EXPECT_EQ(normal.bestTenths, 450);
  EXPECT_EQ(normal.bestHelpedTenths, 200);
  const Summary easy = Summarize(text, {"random:9", Difficulty::Easy});
  EXPECT_EQ(easy.games, 2);
  EXPECT_EQ(easy.bestTenths, 100);
  EXPECT_FALSE(easy.bestHelpedTenths);
  EXPECT_EQ(easy.bestOfDifficulty[0], 100);
  EXPECT_EQ(easy.bestOfDifficulty[1], 450);
  EXPECT_FALSE(easy.bestOfDifficulty[2]);
  // Help slower than the best is no news.
  const Summary slowHelp =
      Summarize(Game("builtin", Outcome::Won, 100) + Game("builtin", Outcome::Won, 90, kAt, 0, 3) +
                    Game("builtin", Outcome::Won, 110, kAt, 1, 0),
                {"builtin"});
  EXPECT_EQ(slowHelp.bestTenths, 100);
  EXPECT_EQ(slowHelp.bestHelpedTenths, 90);
  const Summary helpOnly = Summarize(Game("builtin", Outcome::Won, 110, kAt, 1, 0), {"builtin"});
  EXPECT_FALSE(helpOnly.bestTenths);
  EXPECT_EQ(helpOnly.bestHelpedTenths, 110);
}

// A game on a board edited with the map tools is a game of its building, but
// never a win, a best time (with or without help) or a day of the streak; S
// marks it in the list and says why.
TEST(Summary, EditedGamesAreNoWinsAndShowAsEdited) {
  constexpr std::string_view kToday = "2026-03-01T10:00:00+0100";
  std::string text;
  text += Game("builtin", Outcome::Lost, 700);
  text += Game("builtin", Outcome::Won, 300, kAt, 0, 0, std::nullopt, true);
  text += Game("builtin", Outcome::Won, 200, kAt, 1, 0, std::nullopt, true);
  text += Game("random:9", Outcome::Won, 100, kAt, 0, 0, Difficulty::Hard, true);
  text += Game("daily:2026-03-01", Outcome::Won, 100, kToday, 0, 0, Difficulty::Normal, true);
  const Summary s = Summarize(text, {"builtin", std::nullopt, "2026-03-01"});
  EXPECT_EQ(s.games, 3);
  EXPECT_EQ(s.wins, 0);
  EXPECT_FALSE(s.bestTenths);
  EXPECT_FALSE(s.bestHelpedTenths);
  EXPECT_EQ(s.totalGames, 5);
  EXPECT_EQ(s.totalWins, 0);
  EXPECT_FALSE(s.bestOfDifficulty[2]);
  EXPECT_FALSE(s.todayWon);
  EXPECT_EQ(s.streak, 0);
  EXPECT_EQ(s.editedGames, 4);

  std::string shown;
  for (const Message& line : RecordsMessage(s, false, std::nullopt)) shown += Render(line) + "\n";
  EXPECT_NE(shown.find("verloren nach 70,0 s (Tipps: 0, Resets: 0, zurückgenommen: 0)\n"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("gewonnen nach 30,0 s (Tipps: 0, Resets: 0, zurückgenommen: 0) – "
                       "bearbeitet\n"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("Bestzeiten zählen nur Siege ohne Tipps"), std::string::npos);
  EXPECT_NE(shown.find("Bearbeitete Spiele"), std::string::npos);
  EXPECT_EQ(Render(EditedWinTimeMessage(300)),
            "Zeit: 30,0 s – bearbeitet, kein Sieg für die Spielstände");
}

// The streak counts the days in a row whose building of the day was won on
// that day, up to today, or up to yesterday while today's is still open.
TEST(Summary, TheDailyStreakCountsDaysWonOnTheirDay) {
  const auto daily = [](std::string_view date, Outcome outcome, std::string_view when) {
    return Game("daily:" + std::string(date), outcome, 300, when, 0, 0, Difficulty::Normal);
  };
  std::string text;
  text += daily("2026-02-26", Outcome::Won, "2026-02-26T10:00:00+0100");  // before a gap
  text += daily("2026-02-28", Outcome::Won, "2026-02-28T10:00:00+0100");
  text += daily("2026-03-01", Outcome::Lost, "2026-03-01T09:00:00+0100");
  text += daily("2026-03-01", Outcome::Won, "2026-03-01T09:30:00+0100");
  text += daily("2026-03-02", Outcome::Won, "2026-03-03T08:00:00+0100");  // won a day late
  text += daily("2026-03-03", Outcome::Won, "2026-03-03T23:59:59-1000");
  const struct {
    std::string_view today;
    bool todayWon;
    int streak;
  } cases[] = {
      {"2026-03-01", true, 2},   // across the end of February
      {"2026-03-02", false, 2},  // today's still open: up to yesterday
      {"2026-03-03", true, 1},   // yesterday's was won a day late: it does not count
      {"2026-03-05", false, 0},  // a day missed
      {"", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.today);
    const Summary s = Summarize(text, {"builtin", std::nullopt, c.today});
    EXPECT_EQ(s.todayWon, c.todayWon);
    EXPECT_EQ(s.streak, c.streak);
  }
  std::string shown;
  for (const Message& line :
       RecordsMessage(Summarize(text, {"builtin", {}, "2026-03-02"}), true, std::nullopt))
    shown += Render(line, SourceText) + "\n";
  EXPECT_NE(shown.find("Gebäude des Tages: heute noch nicht gewonnen, Serie: 2\n"),
            std::string::npos)
      << shown;
}

}  // namespace
}  // namespace quarvent::records
