// How wide a text is on a terminal: Chinese, Japanese and Korean characters take two columns.
#pragma once

#include <QString>

namespace quarvent::l10n {

// Whether the character takes two columns on a terminal (East Asian Wide and Fullwidth).
bool IsWide(char32_t character);

// The columns the text takes on a terminal: two for each wide character, one for any other.
int TerminalColumns(const QString& text);

// Whether a line may break between `before` and `after`, two characters of one word, as
// Chinese, Japanese and Korean text breaks: around a wide character, but not before closing
// punctuation (。，、」) nor after opening punctuation (「（).
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace quarvent::l10n
