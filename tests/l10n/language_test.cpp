// The language from the environment, and the program's texts in its translations.
#include "l10n/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/level.h"
#include "game/level_check.h"
#include "game/level_drawing.h"
#include "game/texts.h"
#include "l10n/translation.h"

namespace quarvent::l10n {
namespace {

// The environment of one case; a name that is missing is unset.
std::map<std::string, std::string> environment;

const char* Get(const char* name) {
  const auto found = environment.find(name);
  return found == environment.end() ? nullptr : found->second.c_str();
}

TEST(Language, FromTheFirstLocaleVariableThatIsSet) {
  struct Case {
    std::map<std::string, std::string> variables;
    Language expected;
  };
  const Language de = Language::German;
  const Language en = Language::English;
  const Language fr = Language::French;
  const Language es = Language::Spanish;
  const Language it = Language::Italian;
  const Language pl = Language::Polish;
  const Language zh = Language::ChineseSimplified;
  const Language ru = Language::Russian;
  const Language pt = Language::PortugueseBrazil;
  const Language ja = Language::Japanese;
  const Language ko = Language::Korean;
  const Language nl = Language::Dutch;
  const Case cases[] = {
      {{}, de},
      {{{"LANG", "C"}}, de},
      {{{"LANG", "POSIX"}}, de},
      {{{"LANG", "C.UTF-8"}}, de},
      {{{"LANG", "de_DE.UTF-8"}}, de},
      {{{"LANG", "de_AT@euro"}}, de},
      {{{"LANG", "de"}}, de},
      {{{"LANG", "en_US.UTF-8"}}, en},
      {{{"LANG", "fr_FR.UTF-8"}}, fr},
      {{{"LANG", "fr_CA"}}, fr},
      {{{"LANG", "es_ES.UTF-8"}}, es},
      {{{"LANG", "es_MX.UTF-8"}}, es},
      {{{"LANG", "it_IT.UTF-8"}}, it},
      {{{"LANG", "it_CH@euro"}}, it},
      {{{"LANG", "pl_PL.UTF-8"}}, pl},
      {{{"LANG", "pl"}}, pl},
      {{{"LANG", "nl_NL.UTF-8"}}, nl},
      {{{"LANG", "nl_BE@euro"}}, nl},
      {{{"LANG", "ru_RU.UTF-8"}}, ru},
      {{{"LANG", "ja_JP.UTF-8"}}, ja},
      {{{"LANG", "ko_KR.UTF-8"}}, ko},
      // Portuguese is Brazilian wherever it is read.
      {{{"LANG", "pt_BR.UTF-8"}}, pt},
      {{{"LANG", "pt_PT.UTF-8"}}, pt},
      {{{"LANG", "pt"}}, pt},
      // Simplified Chinese where it is written; Traditional readers get English.
      {{{"LANG", "zh_CN.UTF-8"}}, zh},
      {{{"LANG", "zh_SG.UTF-8"}}, zh},
      {{{"LANG", "zh"}}, zh},
      {{{"LANGUAGE", "zh_Hans"}}, zh},
      {{{"LANGUAGE", "zh_Hans_HK"}}, zh},
      {{{"LANG", "zh_TW.UTF-8"}}, en},
      {{{"LANG", "zh_HK.UTF-8"}}, en},
      {{{"LANGUAGE", "zh_Hant"}}, en},
      {{{"LANGUAGE", "zh_TW:zh_CN"}}, zh},  // a Traditional reader who takes Simplified next
      {{{"LANG", "sv_SE.UTF-8"}}, en},      // a language the game lacks
      {{{"LANG", "zha_CN"}}, en},           // Zhuang is not Chinese
      {{{"LANG", "dea_XX"}}, en},           // only "de" itself is German
      {{{"LANG", "frr_DE.UTF-8"}}, en},     // North Frisian is not French
      {{{"LANG", ""}}, de},                 // empty counts as unset
      // LANGUAGE, then LC_ALL, then LC_MESSAGES, then LANG.
      {{{"LANGUAGE", "en_GB:de"}, {"LC_ALL", "de_DE.UTF-8"}}, en},
      {{{"LANGUAGE", "de:en"}, {"LANG", "en_US.UTF-8"}}, de},
      {{{"LANGUAGE", ":en"}, {"LANG", "de_DE.UTF-8"}}, en},
      {{{"LANGUAGE", ":"}, {"LANG", "it_IT.UTF-8"}}, it},
      {{{"LANGUAGE", ""}, {"LC_ALL", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, en},
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, de},
      {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, en},
      {{{"LC_MESSAGES", "C"}, {"LANG", "en_US.UTF-8"}}, de},
      {{{"LC_MESSAGES", "pl_PL.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, pl},
      // A LANGUAGE list is read in order until a language the game speaks.
      {{{"LANGUAGE", "sv:fr:en"}, {"LANG", "de_DE.UTF-8"}}, fr},
      {{{"LANGUAGE", "fi:pt_BR:pt::es_ES"}, {"LANG", "de_DE.UTF-8"}}, pt},
      {{{"LANGUAGE", "sv:it:pl"}}, it},
      {{{"LANGUAGE", "fi:sv"}, {"LANG", "de_DE.UTF-8"}}, en},  // none of them: English
  };
  for (const Case& c : cases) {
    environment = c.variables;
    std::string trace;
    for (const auto& [name, value] : c.variables) trace += name + "=" + value + " ";
    SCOPED_TRACE(trace);
    EXPECT_EQ(LanguageFromEnvironment(Get), c.expected);
  }
}

class English : public ::testing::Test {
 protected:
  void SetUp() override { UseLanguage(Language::English); }
  void TearDown() override { UseLanguage(Language::German); }
};

// The fourth trap message says "geöffnet" where the player has closed every door; in English
// it says what the game does.
TEST_F(English, GameTextsSayWhatTheGameDoes) {
  EXPECT_EQ(TrUtf8(kGameTextContext, texts::kTrap[3].data()),
            "Once you have closed all the doors, try to escape as fast as you can");
  // The translated opening names the controls' key.
  EXPECT_EQ(TrUtf8(kGameTextContext, texts::kOpening.data()),
            "Steer your green player with the arrow keys (F1: controls)");
  EXPECT_EQ(TrUtf8(kGameTextContext, texts::kTrap[0].data()), "You are trapped!!!");
}

TEST_F(English, LevelMessagesWithTheirValues) {
  std::string text = WriteLevelDrawing(BuildLevel());
  text[46 * 35 + 16] = '#';
  text[11 * 35 + 6] = '\t';
  EXPECT_EQ(DescribeProblems("my.txt", ReadLevel(text).problems, TranslateText),
            "my.txt:12:7: unknown character (tab): a cell is one of . # D T E (floor, wall, door, "
            "trigger, exit)\n");
  text[11 * 35 + 6] = '.';
  EXPECT_EQ(DescribeProblems("my.txt", ReadLevel(text).problems, TranslateText),
            "my.txt:47:17: the player starts on cell (16,46), which must be floor '.', not '#'\n");
}

TEST(German, IsTheSourceTextItself) {
  UseLanguage(Language::German);
  EXPECT_EQ(TrUtf8(kGameTextContext, texts::kTrap[3].data()), std::string(texts::kTrap[3]));
  EXPECT_EQ(TrUtf8("Window", "Gebäude %1"), "Gebäude %1");
}

}  // namespace
}  // namespace quarvent::l10n
