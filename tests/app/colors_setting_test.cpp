// The board's look: C switches it in the window, the choice is kept across starts, --colors
// holds for one run, and a damaged value shows the standard look until the next choice.
#include <QByteArray>
#include <filesystem>
#include <string>

#include "app/colors_setting.h"
#include "tests/support/damaged_files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"

namespace quarvent::testing {
namespace {

class ColorsSettingTest : public WindowTest {
 protected:
  void SetUp() override {
    previous_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config_.Path().string()));
    std::filesystem::create_directories(File().parent_path());
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    qputenv("XDG_CONFIG_HOME", previous_);
  }
  std::filesystem::path File() const { return config_.Path() / "quarvent" / "quarvent.conf"; }
  // A new start of the game: a fresh window, its look set as the program sets it.
  void Start(std::optional<BoardLook> forThisRun) {
    NewWindow();
    UseStartingLook(*form, forThisRun);
  }
  // The exit's colour in the middle of its first cell tells the look apart.
  BoardLook Shown() {
    form->RepaintTick();
    const QRgb exit = CellShown(16, 48);
    if (exit == kSafeBoardColors.exit) return BoardLook::Safe;
    EXPECT_EQ(exit, kBoardColors.exit);
    return BoardLook::Standard;
  }

  TempDir config_;
  QByteArray previous_;
};

TEST_F(ColorsSettingTest, CSwitchesTheLookAndTheNextStartKeepsIt) {
  Start(std::nullopt);
  EXPECT_EQ(Shown(), BoardLook::Standard);
  Press(Qt::Key_C);
  EXPECT_EQ(Shown(), BoardLook::Safe);
  EXPECT_EQ(RememberedLook(LoadSettings()), BoardLook::Safe);
  // Played on in the safe look: the player moves as ever.
  Step(Qt::Key_Up);
  EXPECT_EQ(S().PlayerY, kStartY - 1);

  Start(std::nullopt);
  EXPECT_EQ(Shown(), BoardLook::Safe);
  Press(Qt::Key_C);
  EXPECT_EQ(Shown(), BoardLook::Standard);
  Start(std::nullopt);
  EXPECT_EQ(Shown(), BoardLook::Standard);
}

// --colors chooses the look of one run; the remembered one stays for the next.
TEST_F(ColorsSettingTest, TheOptionHoldsForOneRun) {
  Start(BoardLook::Safe);
  EXPECT_EQ(Shown(), BoardLook::Safe);
  EXPECT_EQ(RememberedLook(LoadSettings()), std::nullopt);
  Start(std::nullopt);
  EXPECT_EQ(Shown(), BoardLook::Standard);
}

TEST_F(ColorsSettingTest, ADamagedValueShowsTheStandardLookUntilTheNextChoice) {
  constexpr char kBinary[] = "\xff\xfe[window]\ncolors=\0safe\n";
  for (const std::string& text :
       {std::string("[window]\ncolors=Safe\n"), std::string("[window]\ncolors=\n"),
        std::string("[window]\ncolors=safe standard\n"), std::string("[window\ncolors=safe\n"),
        std::string(kBinary, sizeof kBinary - 1)}) {
    SCOPED_TRACE(text);
    WriteBytes(File(), std::vector<std::uint8_t>(text.begin(), text.end()));
    Start(std::nullopt);
    EXPECT_EQ(Shown(), BoardLook::Standard);
    Press(Qt::Key_C);
    EXPECT_EQ(Shown(), BoardLook::Safe);
    EXPECT_EQ(RememberedLook(LoadSettings()), BoardLook::Safe);
  }
}

}  // namespace
}  // namespace quarvent::testing
