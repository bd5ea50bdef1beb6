// The player's language, chosen from the environment as desktop programs choose it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quarvent::l10n {

// German is the game's own language; the others are its translations.
enum class Language { German, English, French, Spanish, Italian, Polish };

// Every language the game speaks, its own first.
inline constexpr std::array<Language, 6> kLanguages = {Language::German,  Language::English,
                                                       Language::French,  Language::Spanish,
                                                       Language::Italian, Language::Polish};

// The two-letter code of ISO 639-1: "de", "en", "fr", "es", "it", "pl".
std::string_view LanguageCode(Language language);

// The language of one locale name as the environment spells it ("fr_FR.UTF-8", "pl", "C"),
// when the game speaks it: German for C and POSIX too; nothing for a language it lacks.
std::optional<Language> SpokenLanguageOfLocale(std::string_view locale);

// From LANGUAGE, LC_ALL, LC_MESSAGES and LANG, the first of them that is set and not empty;
// of a LANGUAGE list ("nl:fr:en") the first entry the game speaks. German when none is set.
// `get` reads a variable (std::getenv).
Language LanguageFromEnvironment(const char* (*get)(const char*));
Language LanguageFromEnvironment();

}  // namespace quarvent::l10n
