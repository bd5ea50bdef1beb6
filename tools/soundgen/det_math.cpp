// Series evaluations after range reduction; accurate far beyond 16-bit audio's needs.
#include "tools/soundgen/det_math.h"

#include <cmath>

namespace quarvent::soundgen {

double Sin(double x) {
  // Into [-pi, pi], then folded into [-pi/2, pi/2] where the series converges fast.
  double r = x - std::round(x / kTwoPi) * kTwoPi;
  if (r > kPi / 2) r = kPi - r;
  if (r < -kPi / 2) r = -kPi - r;
  const double r2 = r * r;
  return r *
         (1 -
          r2 / 6 *
              (1 - r2 / 20 *
                       (1 - r2 / 42 *
                                (1 - r2 / 72 * (1 - r2 / 110 * (1 - r2 / 156 * (1 - r2 / 210)))))));
}

double Cos(double x) { return Sin(x + kPi / 2); }

double Exp(double x) {
  if (x < -700.0) return 0.0;
  if (x > 700.0) x = 700.0;
  // e^x = 2^n * e^r with |r| <= ln(2)/2.
  constexpr double kLn2 = 0.69314718055994530942;
  const double n = std::round(x / kLn2);
  const double r = x - n * kLn2;
  double series = 1.0;
  for (int k = 14; k >= 1; --k) series = 1.0 + r / k * series;
  return std::ldexp(series, static_cast<int>(n));
}

double Tanh(double x) {
  if (x > 20.0) return 1.0;
  if (x < -20.0) return -1.0;
  const double e = Exp(2.0 * x);
  return (e - 1.0) / (e + 1.0);
}

}  // namespace quarvent::soundgen
