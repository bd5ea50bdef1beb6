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
  // On a message being built, Message(...).Arg(...), Arg hands the message on to
  // be moved, not copied with all its values.
  Message& Arg(Message value) & {
    if (args.empty()) args.reserve(2);  // most texts have one or two places
    args.push_back(std::move(value));
    return *this;
  }
  Message& Arg(std::string value) & { return Arg(Value(std::move(value))); }
  Message& Arg(int value) & { return Arg(std::to_string(value)); }
  Message&& Arg(Message value) && { return std::move(Arg(std::move(value))); }
  Message&& Arg(std::string value) && { return std::move(Arg(std::move(value))); }
  Message&& Arg(int value) && { return std::move(Arg(value)); }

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

// Appends the message to `out`: translated, then %1 ... %9 replaced by the
// values, each rendered the same way. A % before anything else stays as it is.
// The text is copied in runs between the places (found by memchr), not
// character by character, and the source text is not copied to be looked up
// when it is its own translation: level files can hold a hundred problems, each
// rendered.
inline void RenderTo(std::string& out, const Message& message, TranslateText translate = SourceText,
                     const char* context = kLevelTextContext) {
  std::string translated;
  const bool lookUp = message.translatable && translate != SourceText;
  if (lookUp) translated = translate(context, message.text);
  const std::string& text = lookUp ? translated : message.text;
  if (message.args.empty()) {
    out += text;
    return;
  }
  std::size_t copied = 0;  // text before this is in `out`
  for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
    if (at + 1 >= text.size()) break;
    const char digit = text[at + 1];
    if (digit < '1' || digit > '9') continue;
    const std::size_t index = std::size_t(digit - '1');
    if (index >= message.args.size()) continue;
    out.append(text, copied, at - copied);
    RenderTo(out, message.args[index], translate, context);
    copied = at + 2;
    ++at;  // the digit is used up
  }
  out.append(text, copied);
}

// The message as text (see RenderTo).
inline std::string Render(const Message& message, TranslateText translate = SourceText,
                          const char* context = kLevelTextContext) {
  std::string out;
  out.reserve(message.text.size() + 32);
  RenderTo(out, message, translate, context);
  return out;
}

}  // namespace quarvent
