// The program's texts in the player's language, through Qt's translator. The
// source texts are German; every translation is built into the program.
#pragma once

#include <QString>
#include <string>

#include "game/message.h"
#include "l10n/language.h"

class QCoreApplication;

namespace quarvent::l10n {

// Chooses the language of every text from here on; loads its built-in
// translation. Works before any application object exists.
void UseLanguage(Language language);
// UseLanguage(LanguageFromEnvironment()).
void UseLanguageFromEnvironment();
Language CurrentLanguage();

// Lets QObject::tr() and QCoreApplication::translate() find the translation
// too, once the application object exists.
void InstallTranslator(QCoreApplication& app);

// `source` (UTF-8) of `context` in the chosen language; the source when it has
// no translation. The translation tools find every Tr("Context", "Text").
QString Tr(const char* context, const char* source);
std::string TrUtf8(const char* context, const char* source);

// The rules' messages in the chosen language (a TranslateText).
std::string TranslateText(const char* context, const std::string& source);
std::string Rendered(const Message& message, const char* context = kLevelTextContext);

}  // namespace quarvent::l10n
