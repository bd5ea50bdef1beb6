// The records and the settings under stress, one case per kind of file in their place: four
// games appending and saving at once while another is killed mid-write again and again.
// Afterwards every line and setting that was acknowledged is there whole, and nothing else.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "files/settings_store.h"
#include "records/record_line.h"
#include "records/records_file.h"
#include "tests/support/temp_dir.h"

namespace quarvent::records {
namespace {

namespace fs = std::filesystem;

constexpr int kWriters = 4;
// The writer killed again and again is a new writer each time: kWriters, kWriters + 1, …
constexpr int kKills = 60;
constexpr int kSaveEvery = 50;  // a writer saves its setting after every so many lines

// What a writer acknowledged: a line it appended (its number) or a setting it saved (the
// number it saved). Each writer writes them to a file of its own, eight bytes at a time.
struct Ack {
  std::int32_t index;
  std::int32_t setting;  // 1 for a setting, 0 for a line
};

std::string LineOf(int writer, int index) {
  const std::string building = "random:" + std::to_string(writer);
  Record r{"2024-05-01T12:34:56+0200", building, Outcome::Quit, 10, std::nullopt, index, 0, 0,
           Difficulty::Normal,         false};
  return FormatRecord(r);
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string Text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Appends `lines` lines (or forever, when negative) and saves every kSaveEvery-th, writing
// each acknowledgement to `acks`. Runs in a child process.
[[noreturn]] void Write(int writer, int lines, const std::string& records, const fs::path& settings,
                        const fs::path& acks) {
  const int ackFile = ::open(acks.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  SettingsStore store(settings);
  for (int i = 0; lines < 0 || i < lines; ++i) {
    if (!AppendLine(records, LineOf(writer, i))) {
      const Ack ack{i, 0};
      if (::write(ackFile, &ack, sizeof ack) != sizeof ack) ::_exit(2);
    }
    if (i % kSaveEvery == 0) {
      store.Set("stress/writer" + std::to_string(writer), std::to_string(i));
      if (!store.Save()) {
        const Ack ack{i, 1};
        if (::write(ackFile, &ack, sizeof ack) != sizeof ack) ::_exit(2);
      }
    }
  }
  ::_exit(0);
}

// The names in a folder.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

std::vector<Ack> Acks(const fs::path& path) {
  const std::string bytes = Text(path);
  std::vector<Ack> acks(bytes.size() / sizeof(Ack));
  // A writer killed before its first acknowledgement has none (and no buffer to copy to).
  if (!acks.empty()) std::memcpy(acks.data(), bytes.data(), acks.size() * sizeof(Ack));
  return acks;
}

struct FileKind {
  const char* name;
  int linesEach;  // each of the four writers
  // Puts the kind in place of both files; returns why the case cannot run here, if it cannot.
  std::function<std::string(const fs::path& records, const fs::path& settings)> make;
  bool writable;
};

// A file system of 256 KiB, filled but for a few blocks; only where mounting is allowed.
std::string MountFullFileSystem(const fs::path& folder) {
  if (::geteuid() != 0) return "mounting a small tmpfs needs root";
  fs::create_directories(folder);
  if (::mount("quarvent-stress", folder.c_str(), "tmpfs", 0, "size=256k") != 0) {
    return std::string("mount is not permitted here: ") + std::strerror(errno);
  }
  std::ofstream(folder / "filler", std::ios::binary) << std::string(240 * 1024, 'x');
  return {};
}

const FileKind kKinds[] = {
    {"regular_files", 5000, [](const fs::path&, const fs::path&) { return std::string(); }, true},
    {"full_file_system", 400,
     [](const fs::path& records, const fs::path& settings) {
       const std::string reason = MountFullFileSystem(records.parent_path());
       if (reason.empty()) WriteText(settings, "[stress]\nkept=1\n");
       return reason;
     },
     true},
    {"directories", 200,
     [](const fs::path& records, const fs::path& settings) {
       fs::create_directory(records);
       fs::create_directory(settings);
       return std::string();
     },
     false},
    {"fifos", 200,
     [](const fs::path& records, const fs::path& settings) {
       ::mkfifo(records.c_str(), 0644);
       ::mkfifo(settings.c_str(), 0644);
       return std::string();
     },
     false},
    {"symbolic_links", 200,
     [](const fs::path& records, const fs::path& settings) {
       WriteText(records.parent_path() / "elsewhere", "untouched\n");
       fs::create_symlink("elsewhere", records);
       fs::create_symlink("elsewhere", settings);
       return std::string();
     },
     false},
};

using FilesStress = ::testing::TestWithParam<FileKind>;

TEST_P(FilesStress, EveryAcknowledgedLineIsThereWholeAndNothingElse) {
  const FileKind& kind = GetParam();
  const testing::TempDir dir;
  const fs::path folder = dir.Path() / "files";
  fs::create_directories(folder);
  const fs::path records = folder / "records.txt";
  const fs::path settings = folder / "quarvent.conf";
  const std::string cannot = kind.make(records, settings);
  if (!cannot.empty()) GTEST_SKIP() << cannot;
  struct Unmount {
    fs::path folder;
    bool mounted;
    ~Unmount() {
      if (mounted) ::umount2(folder.c_str(), MNT_DETACH);
    }
  } unmount{folder, kind.name == std::string("full_file_system")};
  const auto kindOf = [](const fs::path& p) { return fs::symlink_status(p).type(); };
  const fs::file_type recordsKind = kindOf(records);
  const fs::file_type settingsKind = kindOf(settings);
  const std::string recordsBefore = fs::is_regular_file(records) ? Text(records) : "";
  const std::string settingsBefore = fs::is_regular_file(settings) ? Text(settings) : "";
  // The folder afterwards: what was there, and the two files where they can be written.
  std::set<std::string> namesAfter = Names(folder);
  if (kind.writable) namesAfter.insert({records.filename().string(), settings.filename().string()});

  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Write(w, kind.linesEach, records.string(), settings,
            dir.Path() / ("acks" + std::to_string(w)));
    }
    writers.push_back(child);
  }
  // The fifth writer, killed at a random moment, again and again while the others write.
  std::mt19937 random(7);
  int kills = 0;
  for (; kills < kKills; ++kills) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Write(kWriters + kills, -1, records.string(), settings,
            dir.Path() / ("acks" + std::to_string(kWriters + kills)));
    }
    ::usleep(std::uniform_int_distribution<unsigned>(100, 3000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  for (const pid_t writer : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  // What each writer acknowledged.
  std::set<std::pair<int, int>> acknowledged;
  std::map<int, int> lastSetting;
  for (int w = 0; w < kWriters + kills; ++w) {
    for (const Ack& ack : Acks(dir.Path() / ("acks" + std::to_string(w)))) {
      if (ack.setting) {
        lastSetting[w] = std::max(lastSetting[w], ack.index);
      } else {
        acknowledged.insert({w, ack.index});
      }
    }
  }
  if (!kind.writable) {
    EXPECT_EQ(kindOf(records), recordsKind);
    EXPECT_EQ(kindOf(settings), settingsKind);
    EXPECT_TRUE(acknowledged.empty());
    EXPECT_TRUE(lastSetting.empty());
    if (fs::exists(folder / "elsewhere")) {
      EXPECT_EQ(Text(folder / "elsewhere"), "untouched\n");
    }
    EXPECT_EQ(Names(folder), namesAfter);
    return;
  }

  // The records: what was there, then whole lines of the writers only, each acknowledged
  // one exactly once. A killed writer may have written a line it never acknowledged, whole,
  // or the start of one when it was killed in the middle of the write: that part is a line
  // of its own, which readers skip as damaged.
  const std::string text = Text(records);
  ASSERT_EQ(text.substr(0, recordsBefore.size()), recordsBefore);
  std::map<std::pair<int, int>, int> found;
  std::vector<std::string> parts;
  std::istringstream lines(text.substr(recordsBefore.size()));
  int linesFound = 0;
  for (std::string line; std::getline(lines, line); ++linesFound) {
    const ParsedLine parsed = ParseRecord(line);
    if (parsed.verdict != LineVerdict::Read) {
      parts.push_back(line);
      continue;
    }
    const int writer = std::stoi(std::string(parsed.record.building.substr(7)));
    ++found[{writer, parsed.record.hints}];
  }
  ASSERT_TRUE(text.empty() || text.back() == '\n');
  // Each part is the start of a line a killed writer was writing, one at most for each.
  EXPECT_LE(parts.size(), static_cast<std::size_t>(kills));
  std::map<int, int> nextLine;  // after the last line of each writer found or acknowledged
  for (const auto& line : acknowledged)
    nextLine[line.first] = std::max(nextLine[line.first], line.second + 1);
  for (const auto& [line, count] : found)
    nextLine[line.first] = std::max(nextLine[line.first], line.second + 1);
  for (const std::string& part : parts) {
    bool started = false;
    for (int w = kWriters; w < kWriters + kills && !started; ++w) {
      for (int i = 0; i <= nextLine[w] && !started; ++i) {
        const std::string whole = LineOf(w, i);
        started = part.size() < whole.size() - 1 && whole.starts_with(part);
      }
    }
    EXPECT_TRUE(started) << "a damaged line no killed writer began: " << part;
  }
  for (const auto& line : acknowledged)
    EXPECT_EQ(found[line], 1) << line.first << " " << line.second;
  for (const auto& [line, count] : found) {
    EXPECT_EQ(count, 1);
    if (line.first < kWriters) {
      EXPECT_TRUE(acknowledged.contains(line));
    }
  }
  // On a file system with room, every line of the four writers went in.
  if (kind.name == std::string("regular_files")) {
    const auto ofFour = std::count_if(acknowledged.begin(), acknowledged.end(),
                                      [](const auto& line) { return line.first < kWriters; });
    EXPECT_EQ(ofFour, kWriters * kind.linesEach);
  }

  // The settings: a whole file of the last value each writer saved, or one saved later by a
  // writer killed before it could say so; what was there before stays.
  const auto values = SettingsStore::Parse(Text(settings));
  for (const auto& [writer, last] : lastSetting) {
    const auto value = values.find("stress/writer" + std::to_string(writer));
    ASSERT_NE(value, values.end()) << writer;
    if (writer >= kWriters) {
      EXPECT_GE(std::stoi(value->second), last);
    } else {
      EXPECT_EQ(std::stoi(value->second), last);
    }
  }
  if (!settingsBefore.empty()) {
    EXPECT_EQ(values.at("stress/kept"), "1");
  }
  // The next save removes what killed writers left beside the settings (their temporary
  // files, a lock file); nothing else is in the folder.
  const std::optional<std::string> saved = SettingsStore(settings).Save();
  if (kind.name == std::string("regular_files")) {
    EXPECT_EQ(saved, std::nullopt) << *saved;
  }
  EXPECT_EQ(Names(folder), namesAfter);
  std::printf(
      "%s: %zu lines acknowledged, %d writers killed, %d lines found, %zu of them the "
      "start of a killed writer's line\n",
      kind.name, acknowledged.size(), kills, linesFound, parts.size());
}

// A lock that a killed game left goes with the next save even when the disk has no room for
// that save's own lock: the save fails, and the one after it, with room, finds the place free.
TEST(FullDisk, ASaveTakesAwayALockAKilledGameLeft) {
  const testing::TempDir dir;
  const fs::path folder = dir.Path() / "files";
  const fs::path settings = folder / "quarvent.conf";
  const fs::path lock = folder / "quarvent.conf.lock";
  if (const std::string cannot = MountFullFileSystem(folder); !cannot.empty()) {
    GTEST_SKIP() << cannot;
  }
  const struct Unmount {
    fs::path folder;
    ~Unmount() { ::umount2(folder.c_str(), MNT_DETACH); }
  } unmount{folder};
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  WriteText(lock, std::to_string(ended) + "\nquarvent\n" + host + "\n");
  // The rest of the disk, to the last block.
  {
    std::ofstream rest(folder / "rest", std::ios::binary);
    const std::string block(4096, 'x');
    while (rest.write(block.data(), std::streamsize(block.size())) && rest.flush()) {
    }
  }
  SettingsStore store(settings);
  store.Set("window/scale", "2");
  const std::optional<std::string> error = store.Save();
  ASSERT_NE(error, std::nullopt) << "the disk had room";
  EXPECT_FALSE(fs::exists(fs::symlink_status(lock))) << *error;
  fs::remove(folder / "rest");
  EXPECT_EQ(store.Save(), std::nullopt);
  EXPECT_EQ(Names(folder), (std::set<std::string>{"filler", "quarvent.conf"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FilesStress, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarvent::records
