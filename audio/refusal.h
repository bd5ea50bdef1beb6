// Notes why a sound file is refused, for the loader's and the layout walk's early returns.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace quarvent {

// Stores `reason` where the caller asked for it (if it did) and converts to any empty optional.
inline std::nullopt_t Refuse(std::string* problem, std::string reason) {
  if (problem != nullptr) *problem = std::move(reason);
  return std::nullopt;
}

}  // namespace quarvent
