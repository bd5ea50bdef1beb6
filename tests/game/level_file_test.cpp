// Loading drawings from files: what is no drawing is refused before it is read, and never blocks.
#include "game/level_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/level.h"
#include "tests/support/temp_dir.h"

namespace quarvent {
namespace {

namespace fs = std::filesystem;

class LevelFileTest : public ::testing::Test {
 protected:
  // Returns the path as a string, so a test can write a file and pass it to the loader in one
  // expression.
  std::string Write(const std::string& name, const std::string& content) {
    testing::WriteFile(temp.Path() / name, content);
    return temp.File(name);
  }

  // The one problem of a refused file.
  static DrawingProblem OnlyProblem(const std::string& path) {
    // EXPECT is used here because gtest's ASSERT macros return without a value, which a function
    // returning a DrawingProblem can't do. The test therefore runs on after a failure, and the
    // check for an empty list keeps front() from being called on an empty vector.
    const LevelReading reading = LoadLevelFile(path);
    EXPECT_FALSE(reading.level);
    EXPECT_EQ(reading.problems.size(), 1u);
    return reading.problems.empty() ? DrawingProblem{} : reading.problems.front();
  }

  const testing::TempDir temp;
  // Bound to temp, so temp has to stay declared above it: members are initialised in the order of
  // their declaration.
  const fs::path& dir = temp.Path();
  const std::string drawing = WriteLevelDrawing(BuildLevel());
};

TEST_F(LevelFileTest, ReadsADrawingUpToTheLargestSize) {
  std::string crlf;
  for (const char c : drawing) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  crlf += "\r\n";  // the one empty line allowed after the last row
  // 50 rows of 34 cells and two line-end bytes make 1800, and the extra empty line brings it to
  // 1802. The largest legal drawing thus sits exactly on the limit.
  ASSERT_EQ(crlf.size(), kMaxDrawingBytes);
  for (const std::string& text : {drawing, crlf}) {
    const LevelReading reading = LoadLevelFile(Write("level.txt", text));
    ASSERT_TRUE(reading.level) << DescribeProblems("level.txt", reading.problems);
    EXPECT_EQ(*reading.level, BuildLevel());
  }
}

TEST_F(LevelFileTest, RefusesWhatIsNoDrawingFileAndSaysWhy) {
  // Owner read and write permission is given so that the refusal comes from the kind of file, not
  // from a lack of permission.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");
  struct Case {
    std::string path;
    const char* message;
  };
  // The Write calls run while this table is built, so both files exist before the loop starts. The
  // first is 1750 + 1802 bytes long, the second only one byte over the limit, which pins the
  // boundary from above.
  const Case cases[] = {
      {(dir / "missing.txt").string(), "kann nicht geöffnet werden: es gibt sie nicht"},
      {(dir / "folder").string(), "ist ein Verzeichnis, keine gewöhnliche Datei"},
      // Without a writer, a blocking open would wait for ever.
      {(dir / "fifo").string(), "ist ein FIFO, keine gewöhnliche Datei"},
      {"/dev/zero", "ist ein Gerät, keine gewöhnliche Datei"},
      {Write("large.txt", drawing + std::string(kMaxDrawingBytes, '.')),
       "ist größer, als eine Zeichnung sein kann (1802 Bytes"},
      {Write("one-byte-over.txt", std::string(kMaxDrawingBytes + 1, '.')),
       "ist größer, als eine Zeichnung sein kann"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const DrawingProblem problem = OnlyProblem(c.path);
    EXPECT_EQ(problem.line, 0);
    const std::string text = Render(problem.what);
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
  }
}

TEST_F(LevelFileTest, RefusesAFileItMayNotRead) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::string path = Write("secret.txt", drawing);
  // Permissions go only after the content is written; with none left, even the owner's open is
  // refused.
  fs::permissions(path, fs::perms::none);
  EXPECT_EQ(Render(OnlyProblem(path).what),
            "kann nicht geöffnet werden: keine Erlaubnis, sie zu lesen");
}

// Problems inside the drawing keep their line and column.
TEST_F(LevelFileTest, PassesOnTheDrawingsOwnProblems) {
  std::string text = drawing;
  text[11 * (BoardWidth + 1) + 6] = 'x';
  const DrawingProblem problem = OnlyProblem(Write("typo.txt", text));
  EXPECT_EQ(problem.line, 12);
  EXPECT_EQ(problem.column, 7);
}

}  // namespace
}  // namespace quarvent
