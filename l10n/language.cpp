// Reads the locale variables in the order that gettext and the desktops give them.
#include "l10n/language.h"

#include <array>
#include <cstdlib>

namespace quarvent::l10n {

Language LanguageOfLocale(std::string_view locale) {
  // LANGUAGE holds a list of preferences; the first one counts.
  locale = locale.substr(0, locale.find(':'));
  // "C", "POSIX", "C.UTF-8", "C@euro": the plain locale, where the game speaks its own language.
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return Language::German;
  const std::string_view languagePart = name.substr(0, name.find('_'));
  return languagePart == "de" ? Language::German : Language::English;
}

Language LanguageFromEnvironment(const char* (*get)(const char*)) {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = get(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string_view locale(value);
    // A LANGUAGE list that starts empty (":en") is read from its first entry that names one.
    const std::size_t first = locale.find_first_not_of(':');
    if (first == std::string_view::npos) continue;
    return LanguageOfLocale(locale.substr(first));
  }
  return Language::German;
}

Language LanguageFromEnvironment() {
  return LanguageFromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace quarvent::l10n
