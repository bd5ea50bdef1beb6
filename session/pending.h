// What holds the game until the player (or the sound) is done with it.
#pragma once

#include <string_view>
#include <vector>

#include "game/message.h"

namespace quarvent {

// A message with OK, a question with Yes and No (No chosen at first), a line
// of text to type (OK with the text, or Cancel), or a sound the game must
// hear to its end. While one is pending the game takes no
// moves and no keys; timers that run under a message (the countdown, the
// hint's mark) keep running. The view shows it and reports its end
// (Session::Answer, Session::AnswerText, Session::SoundEnded).
struct Pending {
  enum class Kind { None, Message, Question, Input, Sound };
  Kind kind = Kind::None;
  std::vector<Message> lines;              // a message's or question's lines, an input's prompt
  const char* context = kGameTextContext;  // where its marked texts are translated
  std::string_view sound;                  // the sound's wave file
};

}  // namespace quarvent
