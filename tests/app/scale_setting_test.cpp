// The remembered window scale: kept across starts, and a damaged settings file costs only it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/scale_setting.h"
#include "tests/support/damaged_files.h"
#include "tests/support/temp_dir.h"

namespace quarvent {
namespace {

using testing::CommonDamage;
using testing::TempDir;
using testing::WriteBytes;

// Each test has a config folder of its own, as XDG_CONFIG_HOME names it.
class ScaleSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config_.Path().string()));
    std::filesystem::create_directories(File().parent_path());
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", previous_); }
  std::filesystem::path File() const { return config_.Path() / "quarvent" / "quarvent.conf"; }

  TempDir config_;
  QByteArray previous_;
};

TEST_F(ScaleSettingTest, LivesInTheUsersConfigFolder) {
  EXPECT_EQ(SettingsFile().toStdString(), File().string());
}

TEST_F(ScaleSettingTest, NothingRememberedAtFirst) { EXPECT_EQ(RememberedScale(), std::nullopt); }

// What one run keeps, the next run reads: each read is a fresh look at the file.
TEST_F(ScaleSettingTest, SurvivesARestart) {
  for (const double scale : {2.5, 1.0, 4.0, 1.5}) {
    RememberScale(scale);
    EXPECT_EQ(RememberedScale(), scale);
  }
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST_F(ScaleSettingTest, DamagedFileRemembersNothingAndIsReplacedByTheNextChoice) {
  // The step sits after 300 bytes of comments, so a file cut there holds none.
  const std::string valid = std::string(320, ';') + "\n[window]\nscale=2\n";
  std::vector<testing::DamagedFile> damage = CommonDamage(Bytes(valid), 64 * 1024);
  for (const char* text : {"[window]\nscale=7\n", "[window]\nscale=nan\n", "[window]\nscale=-1\n",
                           "[window]\nscale=1.25\n", "[window\nscale=2\n", "\xff\xfe\0\0[]=="}) {
    damage.push_back({std::string("text ") + text,
                      [text](const std::filesystem::path& p) { WriteBytes(p, Bytes(text)); }});
  }
  // Qt keeps what it read of a settings file until the file's size or time
  // changes; a game reads the file once, but these cases follow each other
  // within one second, so each damaged file gets a time of its own.
  auto stamp = std::filesystem::file_time_type::clock::now();
  for (const testing::DamagedFile& d : damage) {
    SCOPED_TRACE(d.what);
    std::filesystem::remove_all(File());
    d.make(File());
    stamp += std::chrono::seconds(10);
    std::error_code ignored;
    if (std::filesystem::is_regular_file(File(), ignored))
      std::filesystem::last_write_time(File(), stamp, ignored);
    EXPECT_EQ(RememberedScale(), std::nullopt);
    RememberScale(3.0);
    // Something that is no file at all is left alone; a broken file gives way.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(File(), error);
    if (std::filesystem::is_regular_file(status) || !std::filesystem::exists(status)) {
      if (d.what != "a file that fails to read") {
        EXPECT_EQ(RememberedScale(), 3.0);
      }
    }
    std::filesystem::remove_all(File());
  }
  RememberScale(2.0);
  EXPECT_EQ(RememberedScale(), 2.0);
}

}  // namespace
}  // namespace quarvent
