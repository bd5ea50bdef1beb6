// What F1 shows: every key of the key table and the pad's buttons with what each does, and how
// the game is won.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/message.h"
#include "session/key_table.h"

namespace quarvent::controls_text {

// The context under which these texts are translated.
inline constexpr const char* kContext = "Controls";

// A key as the player's keyboard names it: "Strg+Z", "Strg+Plus", "Menütaste", "↑".
Message KeyName(std::string_view keys);

// What a key's action does, in a few words.
Message ActionText(const KeyAction& action);

// The controls, one line each: every action of the key table with all of its
// keys ("U, Strg+Z: …"), in the order the table first names them, then the
// pad's buttons, then how to win with a countdown of `escapeSeconds`.
std::vector<Message> ControlsMessage(std::int32_t escapeSeconds);

}  // namespace quarvent::controls_text
