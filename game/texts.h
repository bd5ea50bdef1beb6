// The game's German messages and its sound file names, in one place.
#pragma once

#include <array>
#include <string_view>

namespace quarvent::texts {

inline constexpr std::string_view kOpening = "Steuern sie ihren grünen Spieler mit den Pfeiltasten";

// Shown one after the other when the player is trapped.
inline constexpr std::array<std::string_view, 5> kTrap = {
    "Sie sind gefangen !!!",
    "Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch laufen",
    "Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser die "
    "Leveltür) öffnen",
    "Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu entkommen",
    "Schnell sie haben keine Zeit zu verlieren",
};

// Two spaces before "60" belong to the text.
inline constexpr std::string_view kEscape =
    "Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der "
    "Selbstzerstörungs-Organismus in Gang tritt";

inline constexpr std::string_view kGameOver = " Game Over ";

}  // namespace quarvent::texts

namespace quarvent::sound_files {

inline constexpr std::string_view kDoorClosed = "close.wav";
inline constexpr std::string_view kTrapSprung = "doorold.wav";
inline constexpr std::string_view kEscapeStarts = "danger.wav";
inline constexpr std::string_view kWon = "fanfare.wav";
inline constexpr std::string_view kReset = "Zing.wav";
inline constexpr std::string_view kCountdownTick = "klick.wav";
inline constexpr std::string_view kGameOver = "gameover.wav";

}  // namespace quarvent::sound_files
