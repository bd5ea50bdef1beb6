// The session's own texts beside the rules' ones: a building's number typed in, the escape
// message of a building whose countdown is not the usual one, why H gave no hint, and the
// notes after the window's title.
#pragma once

#include <string_view>

#include "game/message.h"

namespace quarvent::session_texts {

// The context under which these texts are translated.
inline constexpr const char* kContext = "Session";

inline constexpr const char* kNumberPrompt =
    QUARVENT_TEXT("Session", "Die Nummer des Gebäudes (0 bis 18446744073709551615):");
inline constexpr const char* kNotANumber =
    QUARVENT_TEXT("Session",
                  "„%1“ ist keine Gebäudenummer: eine Nummer hat nur Ziffern und reicht von 0 "
                  "bis 18446744073709551615.");
inline constexpr const char* kNoBuilding =
    QUARVENT_TEXT("Session", "Für die Nummer %1 wurde kein zu gewinnendes Gebäude gefunden.");
inline constexpr const char* kNoDailyBuilding =
    QUARVENT_TEXT("Session", "Für heute wurde kein Gebäude des Tages gefunden.");
// As the escape message with another time; two spaces before the seconds, as there.
inline constexpr const char* kEscapeSeconds =
    QUARVENT_TEXT("Session",
                  "Ab jetzt haben sie  %1 s Zeit um zu fliehen bevor der "
                  "Selbstzerstörungs-Organismus in Gang tritt");

// Why H gave no hint, shown beside the board for a few seconds.
inline constexpr const char* kHintNoHints =
    QUARVENT_TEXT("Session", "Kein Tipp: dieses Spiel gibt keine Tipps.");
inline constexpr const char* kHintPaused =
    QUARVENT_TEXT("Session", "Kein Tipp während der Pause: weiter mit P.");
inline constexpr const char* kHintMessageOpen =
    QUARVENT_TEXT("Session", "Kein Tipp, solange eine Meldung offen ist.");
inline constexpr const char* kHintGameEnded =
    QUARVENT_TEXT("Session", "Kein Tipp: das Spiel ist zu Ende. N oder Strg+R beginnt ein neues.");
inline constexpr const char* kHintNoWay =
    QUARVENT_TEXT("Session",
                  "Kein Tipp: von hier führt kein Weg mehr zum Sieg. Drücken sie R (Reset) oder "
                  "beginnen sie mit Strg+R von vorn.");

// After the window's title: the sound is off, hints were used, the board was edited.
inline constexpr const char* kTitleMuted = QUARVENT_TEXT("Session", "stumm");
inline constexpr const char* kTitleHints = QUARVENT_TEXT("Session", "Tipps: %1");
inline constexpr const char* kTitleEdited = QUARVENT_TEXT("Session", "bearbeitet");

}  // namespace quarvent::session_texts
