// The session's own texts beside the rules' ones: a building's number typed in, and the escape
// message of a building whose countdown is not the usual one.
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

}  // namespace quarvent::session_texts
