// Steps, rounding and fitting of the window's scale.
#include "window/window_scale.h"

#include <cmath>

namespace quarvent {

int AtScale(int length, double scale) { return int(std::lround(length * scale)); }

QSize ScaledClientSize(double scale) {
  return {AtScale(kUnscaledClientSize.width(), scale),
          AtScale(kUnscaledClientSize.height(), scale)};
}

double NextLargerScale(double scale) {
  return std::min(kLargestScale, std::floor(scale / kScaleStep + 1e-9) * kScaleStep + kScaleStep);
}

double NextSmallerScale(double scale) {
  return std::max(kSmallestScale, std::ceil(scale / kScaleStep - 1e-9) * kScaleStep - kScaleStep);
}

double LargestScaleThatFits(QSize space) {
  for (double scale = kLargestScale; scale > kSmallestScale; scale -= kScaleStep) {
    const QSize needed = ScaledClientSize(scale);
    if (needed.width() <= space.width() && needed.height() <= space.height()) return scale;
  }
  return kSmallestScale;
}

double FirstStartScale(QSize space) {
  for (double scale = kLargestScale; scale > kSmallestScale; scale -= kScaleStep) {
    const QSize needed = ScaledClientSize(scale);
    if (needed.width() <= space.width() && 2 * needed.height() <= space.height()) return scale;
  }
  return kSmallestScale;
}

std::optional<double> ValidScale(double scale) {
  // NaN and infinities fail the range check; the rest must sit on a step.
  if (!(scale >= kSmallestScale && scale <= kLargestScale)) return std::nullopt;
  const double steps = scale / kScaleStep;
  if (steps != std::floor(steps)) return std::nullopt;
  return scale;
}

std::optional<double> ParseScale(const QString& text) {
  // Short texts only: "3.50" is a step, a thousand zeros after it are not worth reading.
  if (text.isEmpty() || text.size() > 8) return std::nullopt;
  for (const QChar c : text) {
    if (!c.isDigit() && c != QLatin1Char('.')) return std::nullopt;
  }
  bool ok = false;
  const double scale = text.toDouble(&ok);
  if (!ok) return std::nullopt;
  return ValidScale(scale);
}

}  // namespace quarvent
