// Sine, cosine and exponential from plain arithmetic, so every machine makes the same samples.
#pragma once

namespace quarvent::soundgen {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// The C library's versions may differ in the last bit between library versions,
// which would change the generated files; these use only + - * / and ldexp.
double Sin(double x);
double Cos(double x);
double Exp(double x);
double Tanh(double x);

}  // namespace quarvent::soundgen
