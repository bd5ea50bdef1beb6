// The widths of Unicode's East Asian Width property, for the ranges the game's texts use.
#include "l10n/terminal_columns.h"

#include <QList>
#include <QStringView>
#include <array>
#include <utility>

namespace quarvent::l10n {
namespace {

// Punctuation that stays with the character before it, and with the character after it.
constexpr std::u32string_view kClosing =
    U"。、，．：；！？）」』】〉》〕｝～ー…ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kOpening = U"（「『【〈《〔｛";

}  // namespace

bool IsWide(char32_t c) {
  constexpr std::array<std::pair<char32_t, char32_t>, 10> kWide = {{
      {0x1100, 0x115F},  // Hangul Jamo initials
      {0x2E80, 0x303E},  // CJK radicals, ideographic description, CJK symbols and punctuation
      {0x3041, 0x33FF},  // kana, Bopomofo, Hangul compatibility Jamo, CJK compatibility
      {0x3400, 0x4DBF},  // CJK extension A
      {0x4E00, 0x9FFF},  // CJK unified ideographs
      {0xA960, 0xA97F},  // Hangul Jamo extended A
      {0xAC00, 0xD7A3},  // Hangul syllables
      {0xF900, 0xFAFF},  // CJK compatibility ideographs
      {0xFE30, 0xFE4F},  // CJK compatibility forms
      {0xFF00, 0xFF60},  // fullwidth forms
  }};
  if (c >= 0xFFE0 && c <= 0xFFE6) return true;
  if (c >= 0x20000 && c <= 0x3FFFD) return true;
  for (const auto& [first, last] : kWide) {
    if (c >= first && c <= last) return true;
  }
  return false;
}

int TerminalColumns(const QString& text) {
  int columns = 0;
  for (const char32_t c : text.toUcs4()) columns += IsWide(c) ? 2 : 1;
  return columns;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (!IsWide(before) && !IsWide(after)) return false;
  if (kClosing.find(after) != std::u32string_view::npos) return false;
  if (kOpening.find(before) != std::u32string_view::npos) return false;
  // A Latin word or number next to wide text is kept whole only on its own side.
  return true;
}

}  // namespace quarvent::l10n
