// The records read away from the session: S's message and the win's best time come once the
// answer is handed back, the game waits for S as for a message, and the lines stay in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "records/records_file.h"
#include "session/records_reader.h"
#include "tests/support/escape_phase.h"
#include "tests/support/place_player.h"
#include "tests/support/session_harness.h"
#include "tests/support/temp_dir.h"

namespace quarvent {
namespace {

// Reads when the test says so: the file is read then, as a thread would read it later.
class HeldReader : public RecordsReader {
 public:
  void Read(const std::string& path, RecordsWork work) override {
    reads.emplace_back(path, std::move(work));
  }
  // The oldest read, done now, and its answer handed to the session.
  void AnswerOldest(Session& session, std::int64_t now) {
    auto [path, work] = std::move(reads.front());
    reads.pop_front();
    session.RecordsRead(work(records::ReadRecordsFile(path)), now);
  }
  std::deque<std::pair<std::string, RecordsWork>> reads;
};

std::string Lines(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class RecordsReadingTest : public ::testing::Test {
 protected:
  RecordsReadingTest() {
    run.session.KeepRecords(path, [] { return std::time_t{1'700'000'000}; });
    run.session.UseRecordsReader(&reader);
    run.Start();
  }
  // Wins from the escape phase's start; the win's read is left waiting.
  void Win() {
    testing::BringToEscapePhase(run.session.Rules(), run.now);
    run.Settle();
    testing::PlacePlayer(run.S(), 16, 47);
    run.Press(Arrow::Down);
    ASSERT_EQ(run.S().Ended, Outcome::Won);
  }

  const testing::TempDir dir;
  const std::string path = dir.File("records.txt");
  HeldReader reader;
  testing::SessionHarness run;
};

TEST_F(RecordsReadingTest, SWaitsForTheReadLikeAMessageAndTheGameStandsStill) {
  run.Press(Arrow::Up);
  const int y = run.S().PlayerY;
  run.view.Take();
  run.Key(GameKey::Records);
  ASSERT_EQ(reader.reads.size(), 1u);
  EXPECT_TRUE(run.session.Paused());
  EXPECT_TRUE(run.view.actions.empty());
  // Presses and keys wait as under a message: nothing moves, H and S do nothing.
  run.now += 100;
  run.session.PressArrow(Arrow::Down, run.now, run.now);
  run.session.KeyPollingTick(run.now);
  run.Key(GameKey::Records);
  EXPECT_EQ(run.S().PlayerY, y);
  EXPECT_EQ(reader.reads.size(), 1u);

  reader.AnswerOldest(run.session, run.now);
  ASSERT_EQ(run.session.Waiting().kind, Pending::Kind::Message);
  run.Settle();
  const std::vector<std::string> shown = run.view.Take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("message ", 0), 0u);
  EXPECT_FALSE(run.session.Paused());
}

// The won line goes in after the read, so that the best time compared is the one before this
// game; a game that ends meanwhile waits behind it. The time shows once the answer is back.
TEST_F(RecordsReadingTest, AWonGamesLineGoesInAfterItsReadAndKeepsItsPlace) {
  Win();
  EXPECT_EQ(Lines(path), "");
  ASSERT_EQ(reader.reads.size(), 1u);
  run.answerYes = true;
  run.Key(GameKey::NextBuilding);
  run.Press(Arrow::Up);
  run.Key(GameKey::NextBuilding);  // gives this game up while the win's read still waits
  EXPECT_EQ(Lines(path), "");
  run.view.Take();

  reader.AnswerOldest(run.session, run.now);
  const std::string lines = Lines(path);
  ASSERT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
  EXPECT_LT(lines.find(" won "), lines.find(" gave-up ")) << lines;
  const std::vector<std::string> shown = run.view.Take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("win time ", 0), 0u);
}

// The window closes before the answer: every line goes in at once, and the late answer shows
// nothing.
TEST_F(RecordsReadingTest, QuittingWritesWhatWaitsAndDropsTheAnswer) {
  Win();
  run.answerYes = true;
  run.Key(GameKey::NextBuilding);
  run.Press(Arrow::Up);
  run.Key(GameKey::Records);
  run.session.Quit(run.now);
  const std::string lines = Lines(path);
  ASSERT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
  EXPECT_LT(lines.find(" won "), lines.find(" quit ")) << lines;
  run.view.Take();
  ASSERT_EQ(reader.reads.size(), 2u);
  reader.AnswerOldest(run.session, run.now);
  reader.AnswerOldest(run.session, run.now);
  EXPECT_TRUE(run.view.actions.empty());
  EXPECT_EQ(run.session.Waiting().kind, Pending::Kind::None);
  EXPECT_EQ(Lines(path), lines);
}

}  // namespace
}  // namespace quarvent
