// One translator for the whole program, loaded from the program's resources.
#include "l10n/translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace quarvent::l10n {
namespace {

// Looks German source texts up in one shared translator and falls back to the source itself.
// UseLanguage fills the shared state, Tr reads it, and the std::string helpers and Rendered go
// through Tr. InstallTranslator hands the same translator to Qt, so the language has to be chosen
// before it is called.
struct State {
  Language language = Language::German;
  QTranslator translator;
  bool loaded = false;
};

State& Current() {
  static State* state = new State;  // lives as long as the program; translators hold on to it
  return *state;
}

}  // namespace

void UseLanguage(Language language) {
  State& state = Current();
  state.language = language;
  // Cleared first, so that German, which loads nothing, and a failed load both leave Tr returning
  // the source.
  state.loaded = false;
  if (language != Language::German) {
    const std::string_view code = LanguageCode(language);
    state.loaded = state.translator.load(
        QStringLiteral(":/i18n/quarvent_%1.qm")
            .arg(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()))));
  }
}

void UseLanguageFromEnvironment() { UseLanguage(LanguageFromEnvironment()); }

Language CurrentLanguage() { return Current().language; }

void InstallTranslator(QCoreApplication&) {
  State& state = Current();
  if (state.loaded) QCoreApplication::installTranslator(&state.translator);
}

QString Tr(const char* context, const char* source) {
  const State& state = Current();
  if (state.loaded) {
    QString translated = state.translator.translate(context, source);
    // An empty result means the translator has no text for this context and source.
    if (!translated.isEmpty()) return translated;
  }
  return QString::fromUtf8(source);
}

std::string TrUtf8(const char* context, const char* source) {
  return Tr(context, source).toUtf8().toStdString();
}

std::string TranslateText(const char* context, const std::string& source) {
  return TrUtf8(context, source.c_str());
}

std::string Rendered(const Message& message, const char* context) {
  return Render(message, TranslateText, context);
}

}  // namespace quarvent::l10n
