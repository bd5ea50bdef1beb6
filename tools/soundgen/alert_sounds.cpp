// Signals that call for attention: the escape alarm and the countdown's tick.
#include <algorithm>
#include <array>

#include "tools/soundgen/det_math.h"
#include "tools/soundgen/recipes.h"

namespace quarvent::soundgen {

Signal Alarm() {
  // Six whoops, each gliding up an octave, with a short breath between them.
  constexpr int kWhoops = 6;
  constexpr double kWhoopSeconds = 0.5;
  constexpr double kGlideSeconds = 0.42;
  constexpr double kLowHz = 440.0;
  // Odd harmonics give the hollow, urgent tone of a siren horn.
  constexpr std::array<double, 5> kHarmonicLevels = {1.0, 0.35, 0.18, 0.09, 0.05};
  Biquad horn = Biquad::LowPass(3500.0, 0.7);
  Signal out(Frames(kWhoops * kWhoopSeconds));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double inWhoop = t - kWhoopSeconds * static_cast<int>(t / kWhoopSeconds);
    const double glide = inWhoop < kGlideSeconds ? inWhoop / kGlideSeconds : 1.0;
    const double pitch = kLowHz * (1.0 + glide * (2.0 - glide));  // eases up an octave
    phase += kTwoPi * pitch / kSampleRate;
    if (phase > kTwoPi) phase -= kTwoPi;
    double tone = 0;
    for (std::size_t h = 0; h < kHarmonicLevels.size(); ++h) {
      tone += kHarmonicLevels[h] * Sin(static_cast<double>(2 * h + 1) * phase);
    }
    // Swells in quickly and breaks off before the next whoop.
    const double gate = std::min({1.0, inWhoop / 0.015, (kGlideSeconds + 0.04 - inWhoop) / 0.03});
    out[i] = horn.Process(tone) * std::max(gate, 0.0);
  }
  NormalizePeak(out, 0.26);  // a dense, steady tone: loud already at a low peak
  FadeEdges(out, 0.005, 0.02);
  return out;
}

Signal Click() {
  // A tiny burst of noise rings a hard, small body: over in a few milliseconds.
  Noise noise(7707);
  Biquad snap = Biquad::BandPass(3200.0, 4.0);
  Biquad body = Biquad::BandPass(1650.0, 12.0);
  Signal out(Frames(0.06));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double burst = noise.Next() * Strike(t, 0.0002, 0.0008);
    out[i] = snap.Process(burst) + 1.5 * body.Process(burst);
  }
  NormalizePeak(out, 0.6);
  FadeEdges(out, 0.0005, 0.01);
  return out;
}

}  // namespace quarvent::soundgen
