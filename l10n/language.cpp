// Reads the locale variables in the order that gettext and the desktops give them.
#include "l10n/language.h"

#include <cstdlib>

namespace quarvent::l10n {

std::string_view LanguageCode(Language language) {
  switch (language) {
    case Language::German:
      return "de";
    case Language::English:
      return "en";
    case Language::French:
      return "fr";
    case Language::Spanish:
      return "es";
    case Language::Italian:
      return "it";
    case Language::Polish:
      return "pl";
    case Language::ChineseSimplified:
      return "zh_CN";
    case Language::Russian:
      return "ru";
    case Language::PortugueseBrazil:
      return "pt_BR";
    case Language::Japanese:
      return "ja";
    case Language::Korean:
      return "ko";
    case Language::Dutch:
      return "nl";
  }
  return "de";
}

std::optional<Language> SpokenLanguageOfLocale(std::string_view locale) {
  // "C", "POSIX", "C.UTF-8", "C@euro": the plain locale, where the game speaks its own language.
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return Language::German;
  const std::string_view languagePart = name.substr(0, name.find('_'));
  const std::string_view rest =
      languagePart.size() < name.size() ? name.substr(languagePart.size() + 1) : "";
  if (languagePart == "zh") {
    // The script decides where it is named (zh_Hans, zh_Hant_TW), else the country: Taiwan,
    // Hong Kong and Macau write Traditional characters.
    if (rest.starts_with("Hans")) return Language::ChineseSimplified;
    if (rest.starts_with("Hant") || rest == "TW" || rest == "HK" || rest == "MO") {
      return std::nullopt;
    }
    return Language::ChineseSimplified;
  }
  if (languagePart == "pt") return Language::PortugueseBrazil;
  for (const Language language : kLanguages) {
    if (languagePart == LanguageCode(language)) return language;
  }
  return std::nullopt;
}

namespace {

// The first entry of a LANGUAGE list that the game speaks; English when it names only others.
// Nothing when the list has no entry at all (":"), so that the next variable decides.
std::optional<Language> LanguageOfList(std::string_view list) {
  bool named = false;
  while (!list.empty()) {
    const std::size_t end = list.find(':');
    const std::string_view entry = list.substr(0, end);
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    if (entry.empty()) continue;
    named = true;
    if (const std::optional<Language> language = SpokenLanguageOfLocale(entry)) return language;
  }
  if (named) return Language::English;
  return std::nullopt;
}

}  // namespace

Language LanguageFromEnvironment(const char* (*get)(const char*)) {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = get(variable);
    if (value == nullptr) continue;
    if (const std::optional<Language> language = LanguageOfList(value)) return *language;
  }
  return Language::German;
}

Language LanguageFromEnvironment() {
  return LanguageFromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace quarvent::l10n
