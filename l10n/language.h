// The player's language, chosen from the environment as desktop programs choose it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quarvent::l10n {

// German is the game's own language; the others are its translations.
enum class Language {
  German,
  English,
  French,
  Spanish,
  Italian,
  Polish,
  ChineseSimplified,
  Russian,
  PortugueseBrazil,
  Japanese,
  Korean,
  Dutch
};

// Every language the game speaks, its own first.
inline constexpr std::array<Language, 12> kLanguages = {Language::German,
                                                        Language::English,
                                                        Language::French,
                                                        Language::Spanish,
                                                        Language::Italian,
                                                        Language::Polish,
                                                        Language::ChineseSimplified,
                                                        Language::Russian,
                                                        Language::PortugueseBrazil,
                                                        Language::Japanese,
                                                        Language::Korean,
                                                        Language::Dutch};

// The code of the language's catalogue: ISO 639-1 ("de", "en", "fr", "es", "it", "pl", "ru",
// "ja", "ko", "nl"), with the country where the language is written in more than one way
// ("zh_CN" for Simplified Chinese, "pt_BR" for Brazilian Portuguese).
std::string_view LanguageCode(Language language);

// The language of one locale name as the environment spells it ("fr_FR.UTF-8", "pl", "C"),
// when the game speaks it: German for C and POSIX too; nothing for a language it lacks.
// Chinese is Simplified Chinese for zh, zh_CN, zh_SG and zh_Hans; Traditional Chinese
// (zh_TW, zh_HK, zh_MO, zh_Hant) is a language the game lacks, so its readers get English
// or the next language of their LANGUAGE list. Portuguese is Brazilian for every country.
std::optional<Language> SpokenLanguageOfLocale(std::string_view locale);

// From LANGUAGE, LC_ALL, LC_MESSAGES and LANG, the first of them that is set and not empty;
// of a LANGUAGE list ("nl:fr:en") the first entry the game speaks. German when none is set.
// `get` reads a variable (std::getenv).
Language LanguageFromEnvironment(const char* (*get)(const char*));
Language LanguageFromEnvironment();

}  // namespace quarvent::l10n
