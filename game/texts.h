// The game's German messages and its sound file names, in one place. The
// messages are marked for translation; the window shows them in the player's
// language (context kGameTextContext).
#pragma once

#include <array>
#include <string_view>

#include "game/message.h"

namespace quarvent::texts {

inline constexpr std::string_view kOpening =
    QUARVENT_TEXT("Game", "Steuern sie ihren grünen Spieler mit den Pfeiltasten");

// Shown one after the other when the player is trapped.
inline constexpr std::array<std::string_view, 5> kTrap = {
    QUARVENT_TEXT("Game", "Sie sind gefangen !!!"),
    QUARVENT_TEXT("Game",
                  "Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch "
                  "laufen"),
    QUARVENT_TEXT("Game",
                  "Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser "
                  "die Leveltür) öffnen"),
    // Says "geöffnet" where the player has closed every door; the translation
    // says what the game does.
    QUARVENT_TEXT("Game",
                  "Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu "
                  "entkommen"),
    QUARVENT_TEXT("Game", "Schnell sie haben keine Zeit zu verlieren"),
};

// Two spaces before "60" belong to the text.
inline constexpr std::string_view kEscape =
    QUARVENT_TEXT("Game",
                  "Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der "
                  "Selbstzerstörungs-Organismus in Gang tritt");

inline constexpr std::string_view kGameOver = QUARVENT_TEXT("Game", " Game Over ");

// Asked when the next building is wanted while a game is going on.
inline constexpr std::string_view kGiveUp =
    QUARVENT_TEXT("Game", "Dieses Spiel aufgeben und ein neues Gebäude spielen?");

// The hint when the next step of the way to the win is the reset button.
inline constexpr std::string_view kHintReset =
    QUARVENT_TEXT("Game",
                  "Tipp: Drücken sie jetzt den Reset-knopf (R). Danach beginnt der Weg dort, wo "
                  "sie jetzt stehen: die Markierung zeigt ihn.");

// The controls, shown by the help key while the game stands still.
inline constexpr std::string_view kControls =
    QUARVENT_TEXT("Game",
                  "Steuerung\n\n"
                  "Pfeiltasten: den grünen Spieler bewegen\n"
                  "R: den Reset-Knopf drücken, sobald er zu sehen ist\n"
                  "P: Pause, noch einmal P: weiterspielen\n"
                  "M: Ton aus und wieder an\n"
                  "H: ein Tipp für den nächsten Schritt zum Sieg\n"
                  "U: den letzten Zug zurücknehmen (auch Strg+Z)\n"
                  "Strg+Y: den zurückgenommenen Zug wiederholen\n"
                  "Strg+R: dieses Gebäude von vorn beginnen\n"
                  "F1: diese Übersicht\n"
                  "F10: das Menü mit allen Befehlen (auch die Menütaste oder ein Rechtsklick "
                  "auf die Leiste rechts)\n"
                  "N: ein neues Gebäude\n"
                  "D: das Gebäude des Tages\n"
                  "G: ein Gebäude nach seiner Nummer\n"
                  "C: Formen und Farben für Farbenblinde an und aus\n"
                  "S: Spielstände und Bestzeiten\n"
                  "Strg+Q: das Spiel beenden\n\n"
                  "Gamepad: Steuerkreuz oder linker Stick bewegen den Spieler, "
                  "die untere Taste (A) drückt den Reset-Knopf, die linke (X) gibt einen Tipp, "
                  "Start hält das Spiel an, die obere Taste (Y) bringt ein neues Gebäude, "
                  "Select beginnt das Gebäude von vorn.");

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
