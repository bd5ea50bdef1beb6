// A generated building's number as a player types it: decimal digits only, 0 to 2^64 - 1.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quarvent {

inline constexpr std::string_view kLargestBuildingNumber = "18446744073709551615";

// Nothing for any other text: a sign, a space, an empty text or a number too large.
inline std::optional<std::uint64_t> ParseBuildingNumber(std::string_view text) {
  std::uint64_t number = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no sign for unsigned numbers; out-of-range is an error.
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace quarvent
