// Synthesizes the default chime, so that it needs no file that could be missing.
#include "audio/default_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarvent {
namespace {

// A bell tone: a sine with a quieter inharmonic overtone, struck and decaying.
double Bell(double seconds, double frequency) {
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  const double decay = std::exp(-seconds / 0.07);
  return decay * (std::sin(kTwoPi * frequency * seconds) +
                  0.3 * std::sin(kTwoPi * 2.76 * frequency * seconds) * std::exp(-seconds / 0.03));
}

}  // namespace

std::vector<std::int16_t> DefaultSoundSamples() {
  constexpr int kRate = kDefaultSoundFormat.frequency;
  constexpr int kFrames = kRate * 32 / 100;
  constexpr double kSecondToneStarts = 0.09;
  constexpr double kFade = 0.005;  // against clicks at either end
  constexpr double kPeak = 0.35 * 32767.0;

  std::vector<std::int16_t> samples(kFrames);
  for (int i = 0; i < kFrames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double value = 0.6 * Bell(t, 987.77);                                             // B5
    if (t >= kSecondToneStarts) value += 0.6 * Bell(t - kSecondToneStarts, 1318.51);  // E6
    const double edge =
        std::min({1.0, t / kFade, (static_cast<double>(kFrames - 1) / kRate - t) / kFade});
    samples[static_cast<std::size_t>(i)] =
        static_cast<std::int16_t>(std::lround(std::clamp(value * edge, -1.0, 1.0) * kPeak));
  }
  return samples;
}

}  // namespace quarvent
