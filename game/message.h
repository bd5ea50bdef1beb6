// Texts that a person reads, kept apart from their language: a marked source text with
// numbered places (%1 ... %9) and the values that fill them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a text for translation where it is defined and leaves it as it is. The
// translation tools find every text written as QUARVENT_TEXT("Context", "Text");
// the window layer looks it up in the player's language when it shows it.
#define QUARVENT_TEXT(context, text) text

namespace quarvent {

// The contexts under which the marked texts of the rules are translated.
inline constexpr const char* kGameTextContext = "Game";
inline constexpr const char* kLevelTextContext = "Level";

// A text to show: either a marked source text (in context kLevelTextContext
// unless said otherwise) whose %1 ... %9 are filled by `args`, or a value that
// is shown as it is (a number, a file name, a system's message).
struct Message {
  std::string text;
  std::vector<Message> args;
  bool translatable = true;

  Message() = default;
  // A marked text; the values follow with Arg().
  Message(const char* source) : text(source) {}  // NOLINT: a literal is a message
  Message& Arg(Message value) {
    args.push_back(std::move(value));
    return *this;
  }
  Message& Arg(std::string value) { return Arg(Value(std::move(value))); }
  Message& Arg(int value) { return Arg(std::to_string(value)); }

  static Message Value(std::string value) {
    Message m;
    m.text = std::move(value);
    m.translatable = false;
    return m;
  }
  friend bool operator==(const Message&, const Message&) = default;
};

// Looks up a marked source text in the reader's language: the translation, or
// the source itself.
using TranslateText = std::string (*)(const char* context, const std::string& source);

// The source text unchanged: the game's own (German) texts.
inline std::string SourceText(const char*, const std::string& source) { return source; }

// The message as text: translated, then %1 ... %9 replaced by the values, each
// rendered the same way. A % before anything else stays as it is.
inline std::string Render(const Message& message, TranslateText translate = SourceText,
                          const char* context = kLevelTextContext) {
  const std::string text = message.translatable ? translate(context, message.text) : message.text;
  if (message.args.empty()) return text;
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t index = std::size_t(text[i + 1] - '1');
      if (index < message.args.size()) {
        out += Render(message.args[index], translate, context);
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace quarvent
