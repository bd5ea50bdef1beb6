// The remembered window scale: kept across starts, and a damaged settings file costs only it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QScreen>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/scale_setting.h"
#include "tests/support/damaged_files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"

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

// Files of earlier versions, which Qt's settings wrote, are read as they are.
TEST_F(ScaleSettingTest, ReadsTheFilesOfEarlierVersions) {
  WriteBytes(File(), Bytes("[General]\nx=1\n\n[window]\nscale=1.5\n"));
  EXPECT_EQ(RememberedScale(), 1.5);
}

TEST_F(ScaleSettingTest, DamagedFileRemembersNothingAndIsReplacedByTheNextChoice) {
  // The step sits after 300 bytes of comments, so a file cut there holds none.
  const std::string valid = std::string(320, ';') + "\n[window]\nscale=2\n";
  std::vector<testing::DamagedFile> damage = CommonDamage(Bytes(valid), 64 * 1024);
  // What Qt's settings would hand their binary deserialiser: a variant that claims a string
  // of 0x1ffffffff2 bytes. Read as text it is no number.
  const std::string variant =
      std::string("[window]\nscale=@Variant(\0\0\0\n\xff\xff\xff\xf2\0\0)\n", 31);
  for (const std::string& text :
       {std::string("[window]\nscale=7\n"), std::string("[window]\nscale=nan\n"),
        std::string("[window]\nscale=-1\n"), std::string("[window]\nscale=1.25\n"),
        std::string("[window\nscale=2\n"), std::string("\xff\xfe\0\0[]==", 8), variant}) {
    damage.push_back(
        {"text " + text, [text](const std::filesystem::path& p) { WriteBytes(p, Bytes(text)); }});
  }
  for (const testing::DamagedFile& d : damage) {
    SCOPED_TRACE(d.what);
    std::filesystem::remove_all(File());
    d.make(File());
    EXPECT_EQ(RememberedScale(), std::nullopt);
    ::testing::internal::CaptureStderr();
    RememberScale(3.0);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Something that is no file at all (a folder, a FIFO, a symbolic link) is left alone and
    // named on standard error; a broken file gives way.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(File(), error);
    if (std::filesystem::is_regular_file(status) || !std::filesystem::exists(status)) {
      EXPECT_EQ(RememberedScale(), 3.0);
      EXPECT_EQ(said, "");
    } else {
      EXPECT_EQ(
          said.rfind("quarvent: Einstellung nicht gespeichert in " + File().string() + ": ", 0), 0u)
          << said;
    }
    std::filesystem::remove_all(File());
  }
  RememberScale(2.0);
  EXPECT_EQ(RememberedScale(), 2.0);
}

}  // namespace
}  // namespace quarvent

namespace quarvent {
namespace {

// The real window with the settings locked by something that never lets go: a folder in the
// lock file's place. Ctrl+Plus costs one line on standard error and the window answers F1 at
// once; the choice is kept and goes in with the next one once the lock is gone.
class LockedSettingsTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    previous_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config_.Path().string()));
    std::filesystem::create_directories(Lock());
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    qputenv("XDG_CONFIG_HOME", previous_);
  }
  std::filesystem::path File() const { return config_.Path() / "quarvent" / "quarvent.conf"; }
  std::filesystem::path Lock() const { return config_.Path() / "quarvent" / "quarvent.conf.lock"; }

  TempDir config_;
  QByteArray previous_;
};

TEST_F(LockedSettingsTest, ZoomingNeverWaitsForTheLock) {
  // tests/app/CMakeLists.txt gives this test a large screen.
  ASSERT_GE(form->screen()->availableGeometry().height(), 1000) << "no room for 2 x";
  // At 1 for this run, as --scale 1 starts it; the step chosen next is the one to keep.
  UseStartingScale(*form, 1.0);
  ::testing::internal::CaptureStderr();
  Press(Qt::Key_Plus, Qt::ControlModifier);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(form->Scale(), 1.5);
  EXPECT_EQ(said, "quarvent: Einstellung nicht gespeichert in " + File().string() + ": " +
                      Lock().string() + ": " + std::strerror(EWOULDBLOCK) + "\n");
  EXPECT_FALSE(std::filesystem::exists(File()));

  // The window answers: F1's controls open and are read (the bound only catches a hang).
  log.Take();
  Press(Qt::Key_F1);
  ASSERT_TRUE(Settle(10000));
  const std::vector<std::string> lines = log.Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("message ", 0), 0u);

  // Once the lock is gone the next choice saves, and so does the run's last one.
  std::filesystem::remove(Lock());
  Press(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(form->Scale(), 2.0);
  EXPECT_EQ(RememberedScale(), 2.0);
}

}  // namespace
}  // namespace quarvent
