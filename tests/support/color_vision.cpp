// The colour maths: sRGB, Machado et al.'s dichromat matrices, luma, XYZ and CIELAB.
#include "tests/support/color_vision.h"

#include <algorithm>
#include <cmath>

namespace quarvent::testing {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color
// Vision Deficiency" (2009), severity 1.0, on linear RGB.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
// The rows of all three matrices sum to 1 within rounding, so a grey comes out as the same grey; a
// mistyped coefficient would tint it.
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};

double Linear(double encoded) {
  return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// White (1, 1, 1) sums to the divisors 0.95047, 1 and 1.08883 below, so each ratio is 1 and the
// result is L 100, a 0, b 0. The matrix and the white must change together.
Lab LabOfLinear(const std::array<double, 3>& rgb) {
  const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
  const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
  const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
  // The line takes over near black, where the cube root is too steep. Both give 6/29 at epsilon,
  // as kappa * epsilon is 8, and f(0) = 16/116 makes L exactly 0.
  const auto f = [](double t) {
    constexpr double epsilon = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
  };
  const double fx = f(x / 0.95047);
  const double fy = f(y / 1.0);
  const double fz = f(z / 1.08883);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

}  // namespace

std::string_view VisionName(Vision vision) {
  switch (vision) {
    case Vision::Normal:
      return "normal";
    case Vision::Protanopia:
      return "protanopia";
    case Vision::Deuteranopia:
      return "deuteranopia";
    case Vision::Tritanopia:
      return "tritanopia";
    case Vision::Greyscale:
      return "greyscale";
  }
  // Reached only by a value outside the enumerators; without a default case, the compiler can warn
  // of a vision that lacks a name.
  return "?";
}

Lab SeenAs(std::uint32_t rgb, Vision vision) {
  const std::array<double, 3> encoded = {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                                         (rgb & 0xFF) / 255.0};
  if (vision == Vision::Greyscale) {
    // The weighting comes before linearising: pure red has luma 0.2126, which becomes about 0.037
    // linear. Swapping the steps would give 0.2126 and a much lighter grey.
    const double grey = Linear(0.2126 * encoded[0] + 0.7152 * encoded[1] + 0.0722 * encoded[2]);
    return LabOfLinear({grey, grey, grey});
  }
  const std::array<double, 3> linear = {Linear(encoded[0]), Linear(encoded[1]), Linear(encoded[2])};
  if (vision == Vision::Normal) return LabOfLinear(linear);
  // Normal and Greyscale have returned by now, so the last branch means Tritanopia; a new
  // enumerator would silently land there too.
  const Matrix& m = vision == Vision::Protanopia     ? kProtanopia
                    : vision == Vision::Deuteranopia ? kDeuteranopia
                                                     : kTritanopia;
  std::array<double, 3> seen{};
  for (int row = 0; row < 3; ++row) {
    const double value = m[row][0] * linear[0] + m[row][1] * linear[1] + m[row][2] * linear[2];
    // Saturated colours leave the range: pure blue under protanopia gives red -0.204868, which
    // becomes 0, and pure green gives red 1.052583, which becomes 1.
    seen[row] = std::clamp(value, 0.0, 1.0);
  }
  return LabOfLinear(seen);
}

double DeltaE76(const Lab& x, const Lab& y) {
  return std::sqrt((x.l - y.l) * (x.l - y.l) + (x.a - y.a) * (x.a - y.a) +
                   (x.b - y.b) * (x.b - y.b));
}

// Both colours go through the same vision first, so two that differ only in a lost hue come out
// close to 0.
double DeltaE76(std::uint32_t x, std::uint32_t y, Vision vision) {
  return DeltaE76(SeenAs(x, vision), SeenAs(y, vision));
}

}  // namespace quarvent::testing
