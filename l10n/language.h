// The player's language, chosen from the environment as desktop programs choose it.
#pragma once

#include <string_view>

namespace quarvent::l10n {

// German is the game's own language; English is its only translation.
enum class Language { German, English };

// The language of one locale name as the environment spells it ("de_DE.UTF-8",
// "en", "C", or the first of a LANGUAGE list "en_GB:de"): German for German
// locales and for C and POSIX, English for every other.
Language LanguageOfLocale(std::string_view locale);

// From LANGUAGE, LC_ALL, LC_MESSAGES and LANG, the first of them that is set
// and not empty; German when none is. `get` reads a variable (std::getenv).
Language LanguageFromEnvironment(const char* (*get)(const char*));
Language LanguageFromEnvironment();

}  // namespace quarvent::l10n
