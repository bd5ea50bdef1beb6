// Where the built-in pictures live among the Qt resources, and the window icon made of them.
#pragma once

#include <QIcon>

namespace quarvent::pictures {

inline constexpr char kResetButton[] = ":/pictures/reset_button.png";
inline constexpr char kKey[] = ":/pictures/key.png";
inline constexpr char kWinBanner[] = ":/pictures/win_banner.png";            // GEWONNEN
inline constexpr char kWinBannerEnglish[] = ":/pictures/win_banner_en.png";  // YOU WIN
inline constexpr char kDigit6[] = ":/pictures/digit_6.bmp";
inline constexpr char kDigit0[] = ":/pictures/digit_0.bmp";

// The win banner in German, or in English for a player who reads English.
constexpr const char* WinBanner(bool english) { return english ? kWinBannerEnglish : kWinBanner; }

// The paper-and-quill icon in all its drawn sizes (16, 32, 48 and 128 pixels).
QIcon WindowIcon();

}  // namespace quarvent::pictures
