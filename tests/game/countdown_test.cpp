// Which digit files show each countdown value.
#include <gtest/gtest.h>

#include "game/countdown.h"

namespace quarvent {
namespace {

// Numbers below ten still need a tens file: 9 must give "0.bmp" then "9.bmp", and 0 gives "0.bmp"
// twice.
TEST(CountdownDigits, NameTheTensAndUnitsFiles) {
  struct Case {
    int countdown;
    const char* tens;
    const char* units;
  };
  for (const Case c :
       {Case{60, "6.bmp", "0.bmp"}, Case{59, "5.bmp", "9.bmp"}, Case{10, "1.bmp", "0.bmp"},
        Case{9, "0.bmp", "9.bmp"}, Case{1, "0.bmp", "1.bmp"}, Case{0, "0.bmp", "0.bmp"}}) {
    // Index 0 holds the tens and index 1 the units; swapping them would fail at 59.
    const auto files = CountdownDigitFiles(c.countdown);
    EXPECT_EQ(files[0], c.tens) << c.countdown;
    EXPECT_EQ(files[1], c.units) << c.countdown;
  }
}

}  // namespace
}  // namespace quarvent
