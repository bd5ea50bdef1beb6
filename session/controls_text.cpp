// Builds the controls from the key table, so that F1 names every key the game takes.
#include "session/controls_text.h"

#include <string>

namespace quarvent::controls_text {
namespace {

// F1 gives the four arrows one line; every other action a line of its own.
bool SameLine(const KeyAction& a, const KeyAction& b) {
  // Two arrows match whatever their directions; for other actions SameAction decides.
  // ControlsMessage uses this test both to skip a key already named and to gather the keys of a
  // line, so each action gets exactly one line.
  return (a.kind == KeyAction::Kind::Arrow && b.kind == KeyAction::Kind::Arrow) || SameAction(a, b);
}

// Used for the keyboard through ActionText and directly for the gamepad, so a command reads the
// same in both lists.
Message GameKeyText(GameKey key) {
  switch (key) {
    case GameKey::Reset:
      return QUARVENT_TEXT("Controls", "den Reset-Knopf drücken, sobald er zu sehen ist");
    case GameKey::Pause:
      return QUARVENT_TEXT("Controls", "Pause; noch einmal: weiterspielen");
    case GameKey::Mute:
      return QUARVENT_TEXT("Controls", "Ton aus und wieder an");
    case GameKey::Help:
      return QUARVENT_TEXT("Controls", "diese Übersicht");
    case GameKey::NextBuilding:
      return QUARVENT_TEXT("Controls", "ein neues Gebäude");
    case GameKey::Records:
      return QUARVENT_TEXT("Controls", "Statistik und Bestzeiten");
    case GameKey::Hint:
      return QUARVENT_TEXT("Controls", "ein Tipp für den nächsten Schritt zum Sieg");
    case GameKey::Undo:
      return QUARVENT_TEXT("Controls", "den letzten Zug zurücknehmen");
    case GameKey::Redo:
      return QUARVENT_TEXT("Controls", "den zurückgenommenen Zug wiederholen");
    case GameKey::Restart:
      return QUARVENT_TEXT("Controls", "dieses Gebäude von vorn beginnen");
    case GameKey::DailyBuilding:
      return QUARVENT_TEXT("Controls", "das Gebäude des Tages");
    case GameKey::BuildingNumber:
      return QUARVENT_TEXT("Controls", "ein Gebäude nach seiner Nummer");
  }
  // Reached only by a key that matches no case above: a new GameKey needs its text in the switch,
  // or F1 shows it as "?".
  return Message::Value("?");
}

// "%1: %2", with the colon as the language writes it.
Message Line(Message keys, Message what) {
  return Message(QUARVENT_TEXT("Controls", "%1: %2")).Arg(std::move(keys)).Arg(std::move(what));
}

// One name after another, apart by a comma.
Message Joined(Message list, Message next) {
  // The result can be passed in again as `list`, which is how a line grows: "a" and "b" give "a,
  // b", and that with "c" gives "a, b, c".
  return Message::Value("%1, %2").Arg(std::move(list)).Arg(std::move(next));
}

}  // namespace

// Turns a key name from the table into what the player sees. Whole names are compared first, then
// the Ctrl prefix is split off; a name that fits neither is shown as it stands in the table.
Message KeyName(std::string_view keys) {
  if (keys == "Down") return Message::Value("↓");
  if (keys == "Right") return Message::Value("→");
  if (keys == "Up") return Message::Value("↑");
  if (keys == "Left") return Message::Value("←");
  if (keys == "Menu") return QUARVENT_TEXT("Controls", "Menütaste");
  constexpr std::string_view kCtrl = "Ctrl+";
  if (!keys.starts_with(kCtrl)) return Message::Value(std::string(keys));
  const std::string_view key = keys.substr(kCtrl.size());
  // The signs are written as words because a plus already joins the parts: "Ctrl++" becomes
  // "Strg+Plus", not "Strg++". Other keys keep their name. The explicit Message gives the branches
  // of the conditional one type.
  Message name = key == "+"   ? Message(QUARVENT_TEXT("Controls", "Plus"))
                 : key == "-" ? Message(QUARVENT_TEXT("Controls", "Minus"))
                              : Message::Value(std::string(key));
  return Message(QUARVENT_TEXT("Controls", "Strg+%1")).Arg(std::move(name));
}

// `kind` decides which other field is read: `game` for a game key, `zoom` for a zoom key. The
// remaining kinds need none.
Message ActionText(const KeyAction& action) {
  switch (action.kind) {
    // The direction is left out, since the four arrows share one line.
    case KeyAction::Kind::Arrow:
      return QUARVENT_TEXT("Controls", "den grünen Spieler bewegen (die Pfeiltasten)");
    case KeyAction::Kind::Game:
      return GameKeyText(action.game);
    case KeyAction::Kind::Zoom:
      switch (action.zoom) {
        case Zoom::In:
          return QUARVENT_TEXT("Controls", "das Fenster größer");
        case Zoom::Out:
          return QUARVENT_TEXT("Controls", "das Fenster kleiner");
        case Zoom::Back:
          return QUARVENT_TEXT("Controls", "das Fenster in seiner eigenen Größe");
      }
      // Without this break, a zoom value that matches no inner case would run on into the text for
      // closing the game; so it ends at the "?" below.
      break;
    case KeyAction::Kind::Close:
      return QUARVENT_TEXT("Controls", "das Spiel beenden");
    case KeyAction::Kind::Colors:
      return QUARVENT_TEXT("Controls", "Formen und Farben für Farbenblinde an und aus");
    case KeyAction::Kind::Menu:
      return QUARVENT_TEXT("Controls",
                           "das Menü mit allen Befehlen (auch ein Rechtsklick auf die Leiste "
                           "rechts)");
  }
  return Message::Value("?");
}

// The key and gamepad lists come from kKeyTable and kPadTable, in table order, so a key added
// there shows up here by itself. `escapeSeconds` goes only into the sentence about the countdown.
std::vector<Message> ControlsMessage(std::int32_t escapeSeconds) {
  std::vector<Message> lines;
  lines.emplace_back(QUARVENT_TEXT("Controls", "Steuerung"));
  lines.push_back(Message::Value(""));
  for (std::size_t i = 0; i < kKeyTable.size(); ++i) {
    const KeyAction& action = kKeyTable[i].action;
    bool before = false;
    // Looks for an earlier entry that shares this one's line and stops at the first.
    for (std::size_t j = 0; j < i && !before; ++j) before = SameLine(kKeyTable[j].action, action);
    if (before) continue;  // named on the line of its first key
    Message keys = KeyName(kKeyTable[i].keys);
    // Gathers the later keys of the same line. If entries 0 and 2 share an action, the line of
    // entry 0 names both keys, entry 1 gets its own line, and entry 2 is skipped when its turn
    // comes.
    for (std::size_t j = i + 1; j < kKeyTable.size(); ++j) {
      if (SameLine(kKeyTable[j].action, action)) {
        keys = Joined(std::move(keys), KeyName(kKeyTable[j].keys));
      }
    }
    lines.push_back(Line(std::move(keys), ActionText(action)));
  }
  lines.push_back(Message::Value(""));
  lines.emplace_back(QUARVENT_TEXT("Controls", "Gamepad:"));
  // Up stands for all four directions here, as ActionText gives the same words for any arrow.
  lines.push_back(Line(QUARVENT_TEXT("Controls", "Steuerkreuz, linker Stick"),
                       ActionText(ArrowAction(Arrow::Up))));
  for (const PadBinding& pad : kPadTable) {
    lines.push_back(Line(Message::Value(std::string(pad.letter)), GameKeyText(pad.key)));
  }
  lines.push_back(Message::Value(""));
  lines.emplace_back(QUARVENT_TEXT("Controls", "So gewinnen sie:"));
  lines.emplace_back(QUARVENT_TEXT("Controls",
                                   "Sobald sie nach oben ins Gebäude gehen, schließt sich die "
                                   "gelbe Leveltür hinter ihnen."));
  lines.emplace_back(QUARVENT_TEXT("Controls",
                                   "Gehen sie durch jede Tür genau einmal: sie schließt sich "
                                   "hinter ihnen. Türen sind Lücken von drei Feldern in den "
                                   "Wänden. R öffnet alle wieder."));
  // The seconds are filled in rather than written into the text, because the escape time is a
  // value of the building.
  lines.push_back(Message(QUARVENT_TEXT("Controls",
                                        "Ist keine Tür mehr offen, geht die Leveltür auf und "
                                        "ein Countdown von %1 s beginnt."))
                      .Arg(escapeSeconds));
  lines.emplace_back(QUARVENT_TEXT("Controls",
                                   "Erreichen sie vor seinem Ende den Ausgang ganz unten: "
                                   "gewonnen."));
  return lines;
}

}  // namespace quarvent::controls_text
