// The sound layer's texts on standard error, in the player's language. The layer uses no Qt:
// the program hands it the translator of its catalogue at start-up.
#pragma once

#include <string>

// The same marker as the rules' (game/message.h): the translation tools collect every text
// written as QUARVENT_TEXT("Sound", "Text"), and the macro leaves the text as it is.
#ifndef QUARVENT_TEXT
#define QUARVENT_TEXT(context, text) text
#endif

namespace quarvent {

inline constexpr const char* kSoundTextContext = "Sound";

// Looks a marked source text up in the reader's language (l10n::TranslateText).
using SoundTextTranslator = std::string (*)(const char* context, const std::string& source);

// Set once at start-up, before any sound is played; until then the German source stays.
void TranslateSoundTextsWith(SoundTextTranslator translate);

// A marked text of the context "Sound" in the reader's language, its %1 and %2 filled with
// `first` and `second`.
std::string SoundText(const char* source, const std::string& first = std::string(),
                      const std::string& second = std::string());

}  // namespace quarvent
