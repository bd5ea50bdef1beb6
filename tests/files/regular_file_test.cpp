// The careful reader: what it takes, what it refuses and why, never waiting and never reading
// past its bound.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/little_endian.h"
#include "files/regular_file.h"
#include "tests/support/temp_dir.h"

namespace quarvent {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

void Write(const fs::path& path, std::size_t size) {
  std::ofstream(path, std::ios::binary) << std::string(size, 'x');
}

TEST(RegularFile, ReadsAWholeFileUpToItsBoundAndRefusesOneByteMore) {
  const TempDir dir;
  Write(dir.Path() / "ten", 10);
  Write(dir.Path() / "empty", 0);
  EXPECT_EQ(ReadRegularFile(dir.Path() / "ten", 10), std::vector<std::uint8_t>(10, 'x'));
  EXPECT_EQ(ReadRegularFile(dir.Path() / "empty", 10), std::vector<std::uint8_t>{});
  FileRefusal refusal;
  EXPECT_FALSE(ReadRegularFile(dir.Path() / "ten", 9, &refusal));
  EXPECT_EQ(refusal.fault, FileFault::TooLarge);
  EXPECT_TRUE(refusal.tooLarge);
}

TEST(RegularFile, FollowsALinkToAFile) {
  const TempDir dir;
  Write(dir.Path() / "file", 3);
  fs::create_symlink(dir.Path() / "file", dir.Path() / "link");
  EXPECT_EQ(ReadRegularFile(dir.Path() / "link", 3)->size(), 3u);
}

// Each kind of thing that is not a regular file is refused at once with its
// reason; a FIFO without a writer must not hold the reader up. A socket cannot
// even be opened as a file.
TEST(RegularFile, RefusesWhatIsNotARegularFileAtOnceAndSaysWhy) {
  const TempDir dir;
  const fs::path fifo = dir.Path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path socketPath = dir.Path() / "socket";
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  fs::create_symlink(dir.Path() / "loop", dir.Path() / "loop");

  struct Case {
    fs::path path;
    FileFault fault;
  };
  for (const Case& c :
       {Case{dir.Path(), FileFault::Directory}, Case{fifo, FileFault::Fifo},
        Case{socketPath, FileFault::CannotOpen}, Case{"/dev/zero", FileFault::Device},
        Case{dir.Path() / "missing", FileFault::CannotOpen},
        Case{dir.Path() / "loop", FileFault::CannotOpen}}) {
    SCOPED_TRACE(c.path.string());
    FileRefusal refusal;
    EXPECT_FALSE(ReadRegularFile(c.path, 1024, &refusal));
    EXPECT_EQ(refusal.fault, c.fault);
    EXPECT_FALSE(refusal.reason.empty());
    EXPECT_FALSE(refusal.tooLarge);
  }
  ::close(sock);
}

TEST(LittleEndian, ReadsFieldsLowByteFirst) {
  const std::vector<std::uint8_t> bytes = {0x78, 0x56, 0x34, 0x12, 0xff};
  EXPECT_EQ(Le32(bytes, 0), 0x12345678u);
  EXPECT_EQ(Le16(bytes, 3), 0xff12u);
}

}  // namespace
}  // namespace quarvent
