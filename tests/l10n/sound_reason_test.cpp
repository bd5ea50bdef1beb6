// Why a sound file is refused reads in the player's language, as the line around it does.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "audio/clip_loader.h"
#include "audio/sound_texts.h"
#include "l10n/language.h"
#include "l10n/translation.h"

namespace quarvent::l10n {
namespace {

TEST(SoundReasons, EveryLanguageWordsTheRefusalItsOwnWay) {
  // Five bytes end inside the 12-byte RIFF header, before the WAVE id.
  const std::vector<std::uint8_t> notAWave = {'R', 'I', 'F', 'F', 'x'};
  // The header is whole, but the data chunk declares 200 bytes (little-endian 200, 0, 0, 0) and
  // only one follows.
  const std::vector<std::uint8_t> shortData = {'R', 'I', 'F', 'F', 0,   0,   0, 0, 'W', 'A', 'V',
                                               'E', 'd', 'a', 't', 'a', 200, 0, 0, 0,   1};
  TranslateSoundTextsWith(TranslateText);
  std::set<std::string> notAWaveSaid;
  std::set<std::string> shortDataSaid;
  for (const Language language : kLanguages) {
    SCOPED_TRACE(std::string(LanguageCode(language)));
    UseLanguage(language);
    std::string problem;
    EXPECT_FALSE(DecodeWave(notAWave, ClipFormat{44100, 1}, &problem).has_value());
    notAWaveSaid.insert(problem);
    EXPECT_FALSE(DecodeWave(shortData, ClipFormat{44100, 1}, &problem).has_value());
    // The numbers fill the translated text.
    EXPECT_NE(problem.find("200"), std::string::npos) << problem;
    EXPECT_NE(problem.find('1'), std::string::npos) << problem;
    // A percent sign left over would be a placeholder that no number replaced.
    EXPECT_EQ(problem.find('%'), std::string::npos) << problem;
    shortDataSaid.insert(problem);
  }
  // Language and translator outlive this test, so both are put back; the checks above are EXPECTs,
  // which let a failing run still get here.
  UseLanguage(Language::German);
  TranslateSoundTextsWith(nullptr);
  // A set drops duplicates, so two languages sharing a wording, such as one falling back to the
  // source text, would make it smaller than the language list.
  EXPECT_EQ(notAWaveSaid.size(), kLanguages.size());
  EXPECT_EQ(shortDataSaid.size(), kLanguages.size());
}

}  // namespace
}  // namespace quarvent::l10n
