// The settings store: its text, the files of earlier versions, whole-file writes, and the lock
// file in every state, never waited for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "files/settings_store.h"
#include "tests/support/temp_dir.h"

namespace quarvent {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

std::string Text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A process id that no process has: a child that has ended and been reaped.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

std::string HostName() {
  char name[256] = {};
  ::gethostname(name, sizeof name - 1);
  return name;
}

TEST(SettingsStore, ReadsTheFilesOfEarlierVersionsAndWritesThemBack) {
  const TempDir dir;
  const fs::path file = dir.Path() / "quarvent.conf";
  // As Qt's settings wrote it, with a group of another program's and a comment.
  WriteText(file,
            "; kept by hand\r\n[General]\r\nsound=off\r\n[window]\r\nscale=1.5\r\n"
            "[other]\r\nkey = \"a value\"\r\nnot a setting\r\n");
  SettingsStore settings(file);
  settings.Load();
  EXPECT_EQ(settings.Value("window/scale"), "1.5");
  EXPECT_EQ(settings.Value("sound"), "off");
  EXPECT_EQ(settings.Value("other/key"), "a value");
  EXPECT_EQ(settings.Value("scale"), std::nullopt);

  settings.Set("window/scale", "2\nevil=1");
  ASSERT_EQ(settings.Save(), std::nullopt);
  EXPECT_EQ(Text(file), "sound=off\n\n[other]\nkey=a value\n\n[window]\nscale=2evil=1\n");
  // Written whole through a file beside it: nothing else is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

// A value set is saved over what another game saved meanwhile, and what that game saved stays.
TEST(SettingsStore, SavesOverWhatAnotherGameSavedMeanwhile) {
  const TempDir dir;
  const fs::path file = dir.Path() / "sub" / "quarvent.conf";
  SettingsStore mine(file);
  SettingsStore theirs(file);
  theirs.Set("game/difficulty", "hard");
  ASSERT_EQ(theirs.Save(), std::nullopt);
  mine.Set("window/scale", "3");
  ASSERT_EQ(mine.Save(), std::nullopt);
  SettingsStore read(file);
  read.Load();
  EXPECT_EQ(read.Value("game/difficulty"), "hard");
  EXPECT_EQ(read.Value("window/scale"), "3");
}

// The lock file in every state: taken at once or given up at once, and a stale one taken
// over. What could not be saved is kept and goes in with the next save once the lock is free.
TEST(SettingsStore, NeverWaitsForTheLock) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& lock)> make;
    bool saved;
  };
  // A lock file that another game holds open with its flock while it saves.
  int saver = -1;
  const Case cases[] = {
      {"no lock", [](const fs::path&) {}, true},
      {"a lock of a process that has ended, just taken over by another game",
       [&saver](const fs::path& lock) {
         WriteText(lock, std::to_string(EndedProcess()) + "\nquarvent\n" + HostName() + "\n");
         saver = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
         ASSERT_EQ(::flock(saver, LOCK_EX | LOCK_NB), 0);
       },
       false},
      {"a lock left by a process that has ended",
       [](const fs::path& lock) {
         WriteText(lock, std::to_string(EndedProcess()) + "\nquarvent\n" + HostName() + "\n");
       },
       true},
      {"a lock held by a running game",
       [](const fs::path& lock) {
         WriteText(lock, std::to_string(::getppid()) + "\nquarvent\n" + HostName() + "\n");
       },
       false},
      {"a lock of a process of another host",
       [](const fs::path& lock) {
         WriteText(lock, std::to_string(EndedProcess()) + "\nquarvent\nelsewhere.invalid\n");
       },
       false},
      {"a lock that names no process", [](const fs::path& lock) { WriteText(lock, "garbage"); },
       false},
      {"a directory in the lock's place", [](const fs::path& lock) { fs::create_directory(lock); },
       false},
      {"a FIFO in the lock's place",
       [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }, false},
      {"a symbolic link in the lock's place",
       [](const fs::path& lock) { fs::create_symlink("/dev/null", lock); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TempDir dir;
    const fs::path file = dir.Path() / "quarvent.conf";
    const fs::path lock = dir.Path() / "quarvent.conf.lock";
    WriteText(file, "[window]\nscale=2\n");
    c.make(lock);
    SettingsStore settings(file);
    settings.Load();
    settings.Set("window/scale", "3");
    const std::optional<std::string> error = settings.Save();
    if (saver >= 0) ::close(std::exchange(saver, -1));
    EXPECT_EQ(!error, c.saved) << error.value_or("");
    EXPECT_EQ(Text(file), c.saved ? "[window]\nscale=3\n" : "[window]\nscale=2\n");
    // Kept for this run, whatever became of the file.
    EXPECT_EQ(settings.Value("window/scale"), "3");
    if (c.saved) {
      EXPECT_FALSE(fs::exists(fs::symlink_status(lock)));
      continue;
    }
    EXPECT_NE(error->find("quarvent.conf.lock"), std::string::npos) << *error;
    fs::remove_all(lock);
    EXPECT_EQ(settings.Save(), std::nullopt);
    EXPECT_EQ(Text(file), "[window]\nscale=3\n");
  }
}

// A game killed while it saved leaves its temporary file or its lock's scratch file beside the
// settings; the next save removes those of processes that have ended, and only those.
TEST(SettingsStore, ASaveRemovesWhatKilledGamesLeft) {
  const TempDir dir;
  const fs::path file = dir.Path() / "quarvent.conf";
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(::getppid());
  for (const std::string& name :
       {"quarvent.conf.new." + ended, "quarvent.conf.lock." + ended, "quarvent.conf.new." + running,
        "quarvent.conf.new.x" + ended, "other.conf.new." + ended}) {
    WriteText(dir.Path() / name, "[window]\nscale=4\n");
  }
  SettingsStore settings(file);
  settings.Set("window/scale", "3");
  ASSERT_EQ(settings.Save(), std::nullopt);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    names.insert(entry.path().filename().string());
  }
  EXPECT_EQ(names,
            (std::set<std::string>{"quarvent.conf", "quarvent.conf.new." + running,
                                   "quarvent.conf.new.x" + ended, "other.conf.new." + ended}));
  EXPECT_EQ(Text(file), "[window]\nscale=3\n");
}

// A file from outside may hold keys that no line can give back; a save leaves them out, so
// that they cannot carry the game's own settings away (a line "[x=1" under [window] would start
// a group and take the scale after it), and what it writes reads back as it is.
TEST(SettingsStore, ASaveWritesOnlyWhatReadsBackAsItIs) {
  const struct {
    const char* text;
    const char* kept;  // the key and value of the file that the save keeps, if any
  } cases[] = {
      {"window/[x=1\n", nullptr},
      {"window/;x=1\n", nullptr},
      {"/x=1\n", nullptr},
      {"General/x=1\n", nullptr},
      {"[broken\nx=1\n", nullptr},
      {"x=\" padded \"\n", "x= padded "},
      {"x=\"\"quoted\"\"\n", "x=\"quoted\""},
      {"[window]\nwidth=3\n", "window/width=3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TempDir dir;
    const fs::path file = dir.Path() / "quarvent.conf";
    WriteText(file, c.text);
    SettingsStore settings(file);
    settings.Load();
    settings.Set("window/scale", "3");
    ASSERT_EQ(settings.Save(), std::nullopt);
    SettingsStore again(file);
    again.Load();
    EXPECT_EQ(again.Value("window/scale"), "3") << Text(file);
    const auto values = SettingsStore::Parse(Text(file));
    EXPECT_EQ(SettingsStore::Format(values), Text(file));
    EXPECT_EQ(values.size(), c.kept != nullptr ? 2U : 1U) << Text(file);
    if (c.kept != nullptr) {
      const std::string kept = c.kept;
      const std::size_t equals = kept.find('=');
      EXPECT_EQ(again.Value(kept.substr(0, equals)), kept.substr(equals + 1));
    }
  }
}

// Anything but a regular file in the settings file's place is read as empty and left alone.
TEST(SettingsStore, LeavesAloneWhatIsNoRegularFile) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& file, const fs::path& elsewhere)> make;
  };
  const Case cases[] = {
      {"a directory", [](const fs::path& f, const fs::path&) { fs::create_directory(f); }},
      {"a FIFO", [](const fs::path& f, const fs::path&) { ::mkfifo(f.c_str(), 0644); }},
      {"a symbolic link to a file",
       [](const fs::path& f, const fs::path& elsewhere) { fs::create_symlink(elsewhere, f); }},
      {"a link to /dev/zero",
       [](const fs::path& f, const fs::path&) { fs::create_symlink("/dev/zero", f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TempDir dir;
    const fs::path file = dir.Path() / "quarvent.conf";
    const fs::path elsewhere = dir.Path() / "elsewhere";
    WriteText(elsewhere, "[window]\nscale=2\n");
    c.make(file, elsewhere);
    const auto kind = fs::symlink_status(file).type();
    SettingsStore settings(file);
    settings.Load();
    settings.Set("window/scale", "3");
    EXPECT_TRUE(settings.Save().has_value());
    EXPECT_EQ(fs::symlink_status(file).type(), kind);
    EXPECT_EQ(Text(elsewhere), "[window]\nscale=2\n");
    EXPECT_FALSE(fs::exists(dir.Path() / "quarvent.conf.lock"));
  }
}

}  // namespace
}  // namespace quarvent
