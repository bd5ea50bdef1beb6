// The record line's format: writing it, and reading it back with every field checked.
#include "records/record_line.h"

#include <array>
#include <charconv>

#include "game/civil_date.h"

namespace quarvent::records {
namespace {

constexpr std::array<std::string_view, 4> kOutcomeWords = {"won", "lost", "gave-up", "quit"};
constexpr std::string_view kBuiltIn = "builtin";
constexpr std::string_view kRandom = "random:";
constexpr std::string_view kSha256 = "sha256:";
constexpr std::size_t kSha256HexDigits = 64;
// Enough for any game; more digits are damage, not a long game.
constexpr std::size_t kMaxNumberDigits = 9;
constexpr std::string_view kEdited = "edited";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLowerHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); }

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// A count of at most kMaxNumberDigits decimal digits, written as FormatRecord
// writes it: no leading zero.
std::optional<std::int32_t> Count(std::string_view text) {
  if (text.size() > kMaxNumberDigits || !AllDigits(text)) return std::nullopt;
  if (text.size() > 1 && text[0] == '0') return std::nullopt;
  std::int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// "83.4": whole seconds, a point and one tenth.
std::optional<std::int64_t> Tenths(std::string_view text) {
  if (text.size() < 3 || text[text.size() - 2] != '.') return std::nullopt;
  const std::optional<std::int32_t> whole = Count(text.substr(0, text.size() - 2));
  const char tenth = text.back();
  if (!whole || !IsDigit(tenth)) return std::nullopt;
  return std::int64_t{*whole} * 10 + (tenth - '0');
}

// 2024-05-01T12:34:56+0200: the digits and separators in their places.
bool ValidWhen(std::string_view when) {
  constexpr std::string_view kPattern = "dddd-dd-ddTdd:dd:dd+dddd";
  if (when.size() != kPattern.size()) return false;
  for (std::size_t i = 0; i < when.size(); ++i) {
    const char p = kPattern[i];
    const char c = when[i];
    if (p == 'd' ? !IsDigit(c) : p == '+' ? (c != '+' && c != '-') : c != p) return false;
  }
  return true;
}

// Splits off the text up to the next space; `rest` keeps what follows it.
std::string_view NextField(std::string_view& rest) {
  const std::size_t space = rest.find(' ');
  const std::string_view field = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  return field;
}

}  // namespace

bool ValidBuilding(std::string_view building) {
  if (building == kBuiltIn) return true;
  if (building.starts_with(kRandom)) {
    const std::string_view number = building.substr(kRandom.size());
    // A building's number is at most 2^64 - 1: twenty digits.
    return number.size() <= 20 && AllDigits(number);
  }
  if (building.starts_with(kDailyPrefix))
    return ParseDate(building.substr(kDailyPrefix.size())).has_value();
  if (building.starts_with(kSha256)) {
    const std::string_view hex = building.substr(kSha256.size());
    if (hex.size() != kSha256HexDigits) return false;
    for (const char c : hex) {
      if (!IsLowerHex(c)) return false;
    }
    return true;
  }
  return false;
}

std::string FormatRecord(const Record& record) {
  std::string line = std::to_string(kLineVersion);
  line += ' ';
  line += record.when;
  line += ' ';
  line += record.building;
  line += ' ';
  line += kOutcomeWords[static_cast<std::size_t>(record.outcome)];
  line += ' ';
  line += std::to_string(record.tenths / 10) + '.' + std::to_string(record.tenths % 10);
  line += ' ';
  line += record.secondsLeft ? std::to_string(*record.secondsLeft) : "-";
  line += ' ' + std::to_string(record.hints) + ' ' + std::to_string(record.resets);
  line += ' ' + std::to_string(record.undos) + ' ';
  line += record.difficulty ? DifficultyName(*record.difficulty) : "-";
  line += ' ';
  line += record.edited ? kEdited : "-";
  line += '\n';
  return line;
}

ParsedLine ParseRecord(std::string_view line) {
  ParsedLine parsed;
  if (line.size() > kMaxLineLength) return parsed;
  std::string_view rest = line;
  const std::string_view version = NextField(rest);
  if (version != "1" && version != "2" && version != "3") {
    // A later version may change everything after its number.
    const std::optional<std::int32_t> number = Count(version);
    if (number && *number > kLineVersion) parsed.verdict = LineVerdict::Newer;
    return parsed;
  }
  Record& r = parsed.record;
  r.when = NextField(rest);
  r.building = NextField(rest);
  const std::string_view outcome = NextField(rest);
  const std::string_view seconds = NextField(rest);
  const std::string_view left = NextField(rest);
  const std::string_view hints = NextField(rest);
  const std::string_view resets = NextField(rest);
  std::string_view undos = "0";
  std::string_view difficulty = "-";
  std::string_view edited = "-";
  if (version != "1") {
    undos = NextField(rest);
    difficulty = NextField(rest);
  }
  if (version == "3") edited = NextField(rest);
  // Nothing may follow the last field, not even a space.
  if (!rest.empty() || line.ends_with(' ')) return parsed;
  if (!ValidWhen(r.when) || !ValidBuilding(r.building)) return parsed;

  bool knownOutcome = false;
  for (std::size_t i = 0; i < kOutcomeWords.size(); ++i) {
    if (outcome == kOutcomeWords[i]) {
      r.outcome = static_cast<Outcome>(i);
      knownOutcome = true;
    }
  }
  const std::optional<std::int64_t> tenths = Tenths(seconds);
  const std::optional<std::int32_t> hintCount = Count(hints);
  const std::optional<std::int32_t> resetCount = Count(resets);
  const std::optional<std::int32_t> undoCount = Count(undos);
  if (!knownOutcome || !tenths || !hintCount || !resetCount || !undoCount) return parsed;
  if (edited != "-" && edited != kEdited) return parsed;
  r.edited = edited == kEdited;
  if (difficulty != "-") {
    r.difficulty = ParseDifficulty(difficulty);
    if (!r.difficulty) return parsed;
  } else if (version == "1" && r.building.starts_with(kRandom)) {
    // Before there were difficulties, every numbered building was a normal one.
    r.difficulty = Difficulty::Normal;
  }
  // Seconds are left exactly when the game was won.
  if (r.outcome == Outcome::Won) {
    r.secondsLeft = Count(left);
    if (!r.secondsLeft) return parsed;
  } else if (left != "-") {
    return parsed;
  }
  r.tenths = *tenths;
  r.hints = *hintCount;
  r.resets = *resetCount;
  r.undos = *undoCount;
  parsed.verdict = LineVerdict::Read;
  return parsed;
}

}  // namespace quarvent::records
