// The window's own texts: title, captions and the lines of the "Infos" group. The sources are
// the game's German texts; the window shows them in the player's language (context "Window").
#pragma once

#include <QString>

#include "game/message.h"
#include "l10n/translation.h"

namespace quarvent::ui {

inline constexpr const char* kTextContext = "Window";

inline const QString kApplicationName = QStringLiteral("Quarvent");
// The trailing space belongs to the title.
inline constexpr const char* kWindowTitle =
    QUARVENT_TEXT("Window", "Quarvent - Das logische und mathematische Problem ");
inline constexpr const char* kInfosCaption = QUARVENT_TEXT("Window", "Infos");
// The map tools' export button; German keeps the game's own caption.
inline constexpr const char* kCodeGenCaption = QUARVENT_TEXT("Window", "CodeGen");

inline constexpr const char* kAuthorLine = QUARVENT_TEXT("Window", "Game created by Kim Muster");
inline constexpr const char* kWebsiteLine = QUARVENT_TEXT("Window", "Website: www.example.org");
inline constexpr const char* kContactLine =
    QUARVENT_TEXT("Window", "Schickt eure Code-Anfragen an info@example.org");
inline constexpr const char* kSolutionLine =
    QUARVENT_TEXT("Window", "Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail");
// The one button of every message.
inline constexpr const char* kOkButton = QUARVENT_TEXT("Window", "OK");
// The answers of a question.
inline constexpr const char* kYesButton = QUARVENT_TEXT("Window", "&Ja");
inline constexpr const char* kNoButton = QUARVENT_TEXT("Window", "&Nein");
// The other button of a line to type into.
inline constexpr const char* kCancelButton = QUARVENT_TEXT("Window", "Abbrechen");

// A text of this file in the player's language.
inline QString Text(const char* source) { return l10n::Tr(kTextContext, source); }

}  // namespace quarvent::ui
