// Sounds are decoded once per file, and again only when the file on disk changed.
#include <gtest/gtest.h>

#include "audio/clip_cache.h"
#include "audio/sound_texts.h"
#include "sdl/sdl_session.h"
#include "tests/support/wave_bytes.h"

namespace quarvent {
namespace {

using testing::Pattern;
using testing::ScopedWorkingDirectory;
using testing::TempDir;
using testing::WaveBytes;
using testing::WriteFile;

class ClipCacheTest : public ::testing::Test {
 protected:
  const SdlSession sdl_;  // SDL as the program sets it up
  TempDir dir_;
  ScopedWorkingDirectory cwd_{dir_.Path()};
  ClipCache cache_{ClipFormat{44100, 1}};
};

TEST_F(ClipCacheTest, FindsFilesRelativeToTheWorkingDirectory) {
  WriteFile("a.wav", WaveBytes(Pattern(300, 1000)));
  const auto clip = cache_.Get("a.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples, Pattern(300, 1000));
}

TEST_F(ClipCacheTest, DecodesAnUnchangedFileOnlyOnce) {
  WriteFile("a.wav", WaveBytes(Pattern(300, 1000)));
  const auto first = cache_.Get("a.wav");
  EXPECT_EQ(cache_.Get("a.wav"), first);
}

TEST_F(ClipCacheTest, FollowsTheFileWhenItChanges) {
  WriteFile("a.wav", WaveBytes(Pattern(300, 1000)));
  ASSERT_NE(cache_.Get("a.wav"), nullptr);

  // Same size, other samples, a later time stamp.
  WriteFile("a.wav", WaveBytes(Pattern(300, -1000)));
  std::filesystem::last_write_time(
      "a.wav", std::filesystem::last_write_time("a.wav") + std::chrono::seconds(2));
  auto clip = cache_.Get("a.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples, Pattern(300, -1000));

  std::filesystem::remove("a.wav");
  EXPECT_EQ(cache_.Get("a.wav"), nullptr);

  WriteFile("a.wav", WaveBytes(Pattern(200, 500)));
  clip = cache_.Get("a.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples, Pattern(200, 500));
}

TEST_F(ClipCacheTest, AnswersNothingForAFileThatCannotBePlayed) {
  WriteFile("broken.wav", std::vector<std::uint8_t>{'R', 'I', 'F', 'F'});
  EXPECT_EQ(cache_.Get("broken.wav"), nullptr);
  EXPECT_EQ(cache_.Get("broken.wav"), nullptr);
  EXPECT_EQ(cache_.Get(""), nullptr);
}

// A file that is there but cannot be played gets one line saying why; a missing
// file is the ordinary case of the built-in chime and says nothing.
TEST(ClipCacheReport, NamesEachUnplayableFileOnceWithTheReason) {
  const SdlSession sdl;  // SDL as the program sets it up
  TempDir dir;
  ScopedWorkingDirectory cwd(dir.Path());
  std::vector<std::string> lines;
  ClipCache cache(ClipFormat{44100, 1},
                  [&lines](const std::string& line) { lines.push_back(line); });
  auto lying = WaveBytes(Pattern(200, 1000));
  lying[43] = 0xFF;  // the data chunk claims 4 GiB
  WriteFile("lying.wav", lying);

  EXPECT_EQ(cache.Get("lying.wav"), nullptr);
  EXPECT_EQ(cache.Get("lying.wav"), nullptr);
  EXPECT_EQ(cache.Get("missing.wav"), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("lying.wav"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("data-Block"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].find('\n'), std::string::npos);
}

// The sentence and the reason in it are in the player's language: the program hands the
// sound layer its catalogue's translator, and the values fill the translated text once, as
// given.
std::string SoundTextsInCapitals(const char* context, const std::string& source) {
  if (std::string(context) != kSoundTextContext) return source;
  if (source.starts_with("Quarvent: Der Klang") && source.ends_with("%2")) {
    return "THE SOUND %1 IS MUTE; A CHIME PLAYS. %2";
  }
  if (source == "Die Datei ist keine RIFF-WAVE-Datei.") return "NOT A WAVE FILE.";
  return source;
}

TEST(ClipCacheReport, WordsTheLineInTheLanguageHandedOver) {
  const SdlSession sdl;
  TempDir dir;
  ScopedWorkingDirectory cwd(dir.Path());
  TranslateSoundTextsWith(SoundTextsInCapitals);
  std::vector<std::string> lines;
  ClipCache cache(ClipFormat{44100, 1},
                  [&lines](const std::string& line) { lines.push_back(line); });
  WriteFile("%2.wav", std::vector<std::uint8_t>{'R', 'I', 'F', 'F', 'x'});
  EXPECT_EQ(cache.Get("%2.wav"), nullptr);
  TranslateSoundTextsWith(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "THE SOUND %2.wav IS MUTE; A CHIME PLAYS. NOT A WAVE FILE.");
  // Without a translator the game's own German stays.
  EXPECT_EQ(SoundText(QUARVENT_TEXT("Sound",
                                    "Quarvent: Der Klang %1 lässt sich nicht "
                                    "abspielen; an seiner Stelle klingt der "
                                    "eingebaute Gong."),
                      "a.wav"),
            "Quarvent: Der Klang a.wav lässt sich nicht abspielen; an seiner Stelle klingt der "
            "eingebaute Gong.");
}

}  // namespace
}  // namespace quarvent
