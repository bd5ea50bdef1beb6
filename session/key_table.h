// Every key and pad button the game takes, and what each one does: the one table of them.
#pragma once

#include <array>
#include <string_view>

#include "game/arrow.h"
#include "session/game_key.h"

namespace quarvent {

// The zoom keys: a step larger, a step smaller, back to the game's own size.
enum class Zoom { In, Out, Back };

// What a key does.
struct KeyAction {
  enum class Kind {
    Arrow,   // moves the player (a press the session queues)
    Game,    // one of the session's keys
    Zoom,    // the window's scale
    Close,   // ends the game as the close box does
    Menu,    // opens the window's menu of every command
    Colors,  // the board's look: standard, or safe for colour-blind players
  };
  Kind kind = Kind::Arrow;
  Arrow arrow = Arrow::Down;
  GameKey game = GameKey::Reset;
  Zoom zoom = Zoom::In;
};

constexpr KeyAction ArrowAction(Arrow arrow) { return {KeyAction::Kind::Arrow, arrow, {}, {}}; }
constexpr KeyAction GameAction(GameKey key) { return {KeyAction::Kind::Game, {}, key, {}}; }
constexpr KeyAction ZoomAction(Zoom zoom) { return {KeyAction::Kind::Zoom, {}, {}, zoom}; }
constexpr KeyAction CloseAction() { return {KeyAction::Kind::Close, {}, {}, {}}; }
constexpr KeyAction MenuAction() { return {KeyAction::Kind::Menu, {}, {}, {}}; }
constexpr KeyAction ColorsAction() { return {KeyAction::Kind::Colors, {}, {}, {}}; }

// Whether two bindings do the same: the same arrow, game key or zoom, or the same one-off action.
constexpr bool SameAction(const KeyAction& a, const KeyAction& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case KeyAction::Kind::Arrow:
      return a.arrow == b.arrow;
    case KeyAction::Kind::Game:
      return a.game == b.game;
    case KeyAction::Kind::Zoom:
      return a.zoom == b.zoom;
    case KeyAction::Kind::Close:
    case KeyAction::Kind::Menu:
    case KeyAction::Kind::Colors:
      return true;
  }
  return false;
}

// A key, written as Qt writes key sequences ("Left", "R", "Ctrl+N", "Ctrl++"):
// Shift and the keypad do not count, so Ctrl++ is also Ctrl+Shift+= and the
// keypad's plus. Arrows count every press, auto-repeat too, so holding one
// walks; the other keys count once per press.
struct KeyBinding {
  std::string_view keys;
  KeyAction action;
  // Also taken while one of the game's messages is open (the message has every
  // other key): arrows wait for the game in order, M switches the sound under
  // the trap's alarm, H says beside the board why it gives no hint, and the
  // close keys end the game.
  bool overMessage = false;
};

// F1's controls and the manual pages name every key of this table.
inline constexpr std::array<KeyBinding, 27> kKeyTable = {{
    {"Down", ArrowAction(Arrow::Down), true},
    {"Right", ArrowAction(Arrow::Right), true},
    {"Up", ArrowAction(Arrow::Up), true},
    {"Left", ArrowAction(Arrow::Left), true},
    {"R", GameAction(GameKey::Reset)},
    {"P", GameAction(GameKey::Pause)},
    {"M", GameAction(GameKey::Mute), true},
    {"F1", GameAction(GameKey::Help)},
    {"N", GameAction(GameKey::NextBuilding)},
    {"Ctrl+N", GameAction(GameKey::NextBuilding)},  // as other programs' "new"
    {"S", GameAction(GameKey::Records)},
    {"H", GameAction(GameKey::Hint), true},
    {"U", GameAction(GameKey::Undo)},
    {"Ctrl+Z", GameAction(GameKey::Undo)},  // as other programs' undo
    {"Ctrl+Y", GameAction(GameKey::Redo)},
    {"Ctrl+R", GameAction(GameKey::Restart)},
    {"D", GameAction(GameKey::DailyBuilding)},
    {"G", GameAction(GameKey::BuildingNumber)},
    {"C", ColorsAction()},
    {"F10", MenuAction()},
    {"Menu", MenuAction()},  // the keyboard's menu key
    // "=" shares its key with "+" on many keyboards, so Ctrl+= zooms in without Shift.
    {"Ctrl++", ZoomAction(Zoom::In)},
    {"Ctrl+=", ZoomAction(Zoom::In)},
    {"Ctrl+-", ZoomAction(Zoom::Out)},
    {"Ctrl+0", ZoomAction(Zoom::Back)},
    {"Ctrl+Q", CloseAction(), true},
    {"Ctrl+W", CloseAction(), true},
}};

// A gamepad's buttons, by their place on the pad and the letter most pads
// print on it; the directional pad and the left stick are the arrows.
struct PadBinding {
  std::string_view button;
  std::string_view letter;
  GameKey key;
};

inline constexpr std::array<PadBinding, 5> kPadTable = {{
    {"south", "A", GameKey::Reset},
    {"west", "X", GameKey::Hint},
    {"Start", "Start", GameKey::Pause},
    {"north", "Y", GameKey::NextBuilding},
    {"Select", "Select", GameKey::Restart},
}};

}  // namespace quarvent
