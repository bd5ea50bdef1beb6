// The records file: where it lives, two writers at once, and every kind of damaged file.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "records/record_line.h"
#include "records/records_file.h"
#include "records/summary.h"
#include "tests/support/temp_dir.h"

namespace quarvent::records {
namespace {

using testing::TempDir;
using testing::WriteFile;

// Tests the records file on real files in a fresh temporary folder: its path, appends, two
// writers, damage and a write that fails. The helper formats one valid line, which the tests
// append or write directly and then compare with the text read back or count through Summarize.
// Where a second process is needed, a forked child appends and reports by its exit status, and the
// parent reads the file only after waiting for it.
std::string Line(std::string_view building, Outcome outcome = Outcome::Lost) {
  Record r{"2024-05-01T12:34:56+0200",
           building,
           outcome,
           123,
           std::nullopt,
           0,
           1,
           0,
           building.starts_with("random:") ? std::optional(Difficulty::Normal) : std::nullopt,
           false};
  // Only a won record carries seconds left; the other outcomes keep nullopt.
  if (outcome == Outcome::Won) r.secondsLeft = 20;
  return FormatRecord(r);
}

TEST(RecordsPath, FollowsXdgDataHomeThenHome) {
  EXPECT_EQ(RecordsPath("/data", "/home/kim"), "/data/quarvent/records.txt");
  // A null, empty or relative data folder falls back to the home folder; with no home either, the
  // path is empty.
  EXPECT_EQ(RecordsPath(nullptr, "/home/kim"), "/home/kim/.local/share/quarvent/records.txt");
  EXPECT_EQ(RecordsPath("", "/home/kim"), "/home/kim/.local/share/quarvent/records.txt");
  EXPECT_EQ(RecordsPath("relative", "/home/kim"), "/home/kim/.local/share/quarvent/records.txt");
  EXPECT_EQ(RecordsPath(nullptr, nullptr), "");
}

TEST(RecordsFile, AppendsCreateTheFoldersAndReadBackInOrder) {
  const TempDir dir;
  // The quarvent folder under the fresh temporary folder does not exist yet, so the first append
  // has to create it.
  const std::string path = RecordsPath(dir.Path().c_str(), nullptr);
  ASSERT_FALSE(AppendLine(path, Line("random:1")));
  ASSERT_FALSE(AppendLine(path, Line("random:2", Outcome::Won)));
  const FileText file = ReadRecordsFile(path);
  EXPECT_FALSE(file.error);
  EXPECT_EQ(file.text, Line("random:1") + Line("random:2", Outcome::Won));
  // A missing file reads as empty text without an error.
  EXPECT_EQ(ReadRecordsFile(dir.File("missing.txt")).text, "");
  EXPECT_FALSE(ReadRecordsFile(dir.File("missing.txt")).error);
}

// Each process writes its own building's lines; none may be lost or torn.
TEST(RecordsFile, TwoProcessesAppendingAtOnceLoseNothing) {
  const TempDir dir;
  const std::string path = dir.File("records.txt");
  constexpr int kLinesEach = 1000;
  pid_t children[2] = {};
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    // The child leaves through _exit. Otherwise it would go on with the loop, fork again and run
    // the rest of the tests and the destructor of dir a second time.
    if (children[c] == 0) {
      const std::string line = Line(c == 0 ? "random:1" : "random:2");
      int failed = 0;
      for (int i = 0; i < kLinesEach; ++i) failed += AppendLine(path, line) ? 1 : 0;
      ::_exit(failed == 0 ? 0 : 1);
    }
  }
  for (const pid_t child : children) {
    int status = 0;
    // Both children must have ended before the file is read, or the counts could come out short.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const FileText file = ReadRecordsFile(path);
  EXPECT_FALSE(file.truncatedEnd);
  const Summary one = Summarize(file.text, {"random:1", Difficulty::Normal});
  // A lost line would lower the total of 2000, and a torn one would show up as skipped.
  EXPECT_EQ(one.totalGames, 2 * kLinesEach);
  EXPECT_EQ(one.games, kLinesEach);
  EXPECT_EQ(one.skipped, 0);
  EXPECT_EQ(one.buildings, 2);
}

// One way to spoil the file, with what reading and appending must then give.
struct Damage {
  std::string what;
  std::function<void(const std::string&)> make;
  int games;         // this building's games read back before the new line
  int skipped;       // lines skipped as unreadable
  bool readError;    // the file cannot be read at all
  bool appendFails;  // nor written
};

std::vector<Damage> Damages() {
  // The lambdas copy this line because they run after the function has returned. Skipped counts
  // are per line: garbage plus an empty line make 2, 100 NUL bytes ended by one newline make 1,
  // and a last line cut at 20 characters without a newline makes 0.
  const std::string good = Line("builtin");
  return {
      {"garbage between good lines",
       [good](const std::string& p) { WriteFile(p, good + "\x01\xff garbage\n\n" + good); }, 2, 2,
       false, false},
      {"NUL bytes",
       [good](const std::string& p) { WriteFile(p, good + std::string(100, '\0') + "\n" + good); },
       2, 1, false, false},
      {"a truncated last line",
       [good](const std::string& p) { WriteFile(p, good + good.substr(0, 20)); }, 1, 0, false,
       false},
      {"lines of a newer version",
       [good](const std::string& p) { WriteFile(p, "2 whatever comes next\n" + good); }, 1, 1,
       false, false},
      {"a gigabyte, good lines at its end",
       [good](const std::string& p) {
         const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
         // A failed ASSERT returns from this lambda only; the test that called it goes on.
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::ftruncate(fd, off_t{1} << 30), 0);  // a sparse gigabyte of NUL bytes
         ASSERT_EQ(::lseek(fd, 0, SEEK_END), off_t{1} << 30);
         // The leading newline ends the run of NUL bytes, so the good line starts a line of its
         // own.
         ASSERT_EQ(::write(fd, ("\n" + good).data(), good.size() + 1), ssize_t(good.size() + 1));
         ::close(fd);
       },
       1, 0, false, false},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, 0, 0, true,
       true},
      {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); }, 0, 0,
       true, true},
      {"no permission",
       [good](const std::string& p) {
         // Written before the mode is cleared, as the file could not be opened for writing
         // afterwards.
         WriteFile(p, good);
         ::chmod(p.c_str(), 0);
       },
       0, 0, true, true},
  };
}

TEST(RecordsFile, DamagedFilesNeverStopTheGame) {
  for (const Damage& damage : Damages()) {
    SCOPED_TRACE(damage.what);
    const TempDir dir;
    const std::string path = dir.File("records.txt");
    damage.make(path);
    // Permissions do not hold the superuser back.
    const bool unreadableForUs = damage.what != "no permission" || ::geteuid() != 0;
    // Must return even for the FIFO, where a plain blocking open for reading would wait for a
    // writer forever.
    const FileText before = ReadRecordsFile(path);
    const Summary summary = Summarize(before.text, {"builtin"});
    EXPECT_LE(before.text.size(), kMaxReadBytes);
    // False only for the "no permission" row run as superuser, who can read the file anyway; the
    // row's expected figures do not apply then.
    if (unreadableForUs) {
      EXPECT_EQ(before.error.has_value(), damage.readError);
      EXPECT_EQ(summary.games, damage.games);
      EXPECT_EQ(summary.skipped, damage.skipped);
    }

    const std::optional<std::string> error = AppendLine(path, Line("builtin", Outcome::Won));
    if (!unreadableForUs) continue;
    EXPECT_EQ(error.has_value(), damage.appendFails);
    if (damage.appendFails) continue;
    // The new game counts, whatever came before it.
    const Summary after = Summarize(ReadRecordsFile(path).text, {"builtin"});
    // The good lines in the table are all lost games, so the single win can only be the line just
    // appended. After the truncated file this also shows that the new line was not glued to the
    // cut one: 1 game before, 2 after.
    EXPECT_EQ(after.wins, 1);
    EXPECT_EQ(after.games, damage.games + 1);
  }
}

// A file system that takes no more bytes: the write fails and says so.
TEST(RecordsFile, AFullDiskIsToldNotFatal) {
  const TempDir dir;
  const std::string path = dir.File("records.txt");
  WriteFile(path, Line("builtin"));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit is the present file size, so not one more byte fits. It is set in the child
    // because it would hold for the parent's later writes too.
    const rlimit limit{static_cast<rlim_t>(std::filesystem::file_size(path)),
                       static_cast<rlim_t>(std::filesystem::file_size(path))};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(AppendLine(path, Line("builtin")) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The old line stands alone: the failed append left no part of a line behind.
  EXPECT_EQ(ReadRecordsFile(path).text, Line("builtin"));
}

}  // namespace
}  // namespace quarvent::records
