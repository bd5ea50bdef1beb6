// The steps by which the whole window can be enlarged, and the largest that fits a space.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace quarvent {

// The window is drawn at whole and half factors from 1 to 4; at 1 it is exactly
// the game's own 488 x 500 pixel window.
inline constexpr double kSmallestScale = 1.0;
inline constexpr double kLargestScale = 4.0;
inline constexpr double kScaleStep = 0.5;
inline constexpr QSize kUnscaledClientSize{488, 500};

// `length` at `scale`, rounded to whole pixels.
int AtScale(int length, double scale);
// The client area the whole content takes at `scale`.
QSize ScaledClientSize(double scale);

// The next step up or down from `scale`, staying within 1 and 4.
double NextLargerScale(double scale);
double NextSmallerScale(double scale);

// The largest step whose content fits into `space`; 1 when none does.
double LargestScaleThatFits(QSize space);

// The step of a first start on a screen whose free area is `space`: the largest whose content
// takes at most half its height (and fits its width); 1 when none does. So an ordinary screen
// keeps the game's own size, and a very large one does not show a tiny window.
double FirstStartScale(QSize space);

// `text` as a step ("1", "1.5" ... "4", also "2.0"); nothing for any other text.
std::optional<double> ParseScale(const QString& text);
// A step that was stored or passed on: nothing unless it is one of the steps.
std::optional<double> ValidScale(double scale);

}  // namespace quarvent
