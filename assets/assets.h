// Where the built-in pictures live among the Qt resources, and the window icon made of them.
#pragma once

#include <QIcon>
#include <string_view>
#include <utility>

namespace quarvent::pictures {

inline constexpr char kResetButton[] = ":/pictures/reset_button.png";
inline constexpr char kKey[] = ":/pictures/key.png";
inline constexpr char kWinBanner[] = ":/pictures/win_banner.png";                  // GEWONNEN
inline constexpr char kWinBannerEnglish[] = ":/pictures/win_banner_en.png";        // YOU WIN
inline constexpr char kWinBannerFrench[] = ":/pictures/win_banner_fr.png";         // GAGNÉ
inline constexpr char kWinBannerSpanish[] = ":/pictures/win_banner_es.png";        // HAS GANADO
inline constexpr char kWinBannerItalian[] = ":/pictures/win_banner_it.png";        // HAI VINTO
inline constexpr char kWinBannerPolish[] = ":/pictures/win_banner_pl.png";         // WYGRANA
inline constexpr char kWinBannerChinese[] = ":/pictures/win_banner_zh_CN.png";     // 胜利！
inline constexpr char kWinBannerRussian[] = ":/pictures/win_banner_ru.png";        // ПОБЕДА
inline constexpr char kWinBannerPortuguese[] = ":/pictures/win_banner_pt_BR.png";  // VOCÊ VENCEU
inline constexpr char kWinBannerJapanese[] = ":/pictures/win_banner_ja.png";       // クリア！
inline constexpr char kWinBannerKorean[] = ":/pictures/win_banner_ko.png";         // 승리!
inline constexpr char kWinBannerDutch[] = ":/pictures/win_banner_nl.png";          // GEWONNEN
inline constexpr char kDigit6[] = ":/pictures/digit_6.bmp";
inline constexpr char kDigit0[] = ":/pictures/digit_0.bmp";

// The win banner in the language of a two-letter code ("en", "fr", ...); German for any other.
constexpr const char* WinBanner(std::string_view languageCode) {
  constexpr std::pair<std::string_view, const char*> kTranslated[] = {
      {"en", kWinBannerEnglish}, {"fr", kWinBannerFrench},        {"es", kWinBannerSpanish},
      {"it", kWinBannerItalian}, {"pl", kWinBannerPolish},        {"zh_CN", kWinBannerChinese},
      {"ru", kWinBannerRussian}, {"pt_BR", kWinBannerPortuguese}, {"ja", kWinBannerJapanese},
      {"ko", kWinBannerKorean},  {"nl", kWinBannerDutch}};
  for (const auto& [code, banner] : kTranslated) {
    if (code == languageCode) return banner;
  }
  return kWinBanner;
}

// The paper-and-quill icon in all its drawn sizes (16, 32, 48 and 128 pixels).
QIcon WindowIcon();

}  // namespace quarvent::pictures
