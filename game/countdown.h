// Which digit picture files show a countdown value.
#pragma once

#include <array>
#include <string>

namespace quarvent {

// The files for the tens and the units picture: "5.bmp" and "9.bmp" for 59,
// "0.bmp" and "7.bmp" for 7. Files are named by the digit they show.
inline std::array<std::string, 2> CountdownDigitFiles(int countdown) {
  const std::string text = std::to_string(countdown);
  if (countdown >= 10) return {text.substr(0, 1) + ".bmp", text.substr(1, 1) + ".bmp"};
  return {"0.bmp", text.substr(0, 1) + ".bmp"};
}

}  // namespace quarvent
