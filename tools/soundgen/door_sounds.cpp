// Wooden door sounds: a knock-like thud with a latch, and a creak of stick-slip friction.
#include <array>

#include "tools/soundgen/det_math.h"
#include "tools/soundgen/recipes.h"

namespace quarvent::soundgen {
namespace {

// A door slab hitting its frame: a low thump whose pitch drops as the energy goes,
// a wooden knock from the slab's ringing modes, the impact's noise and a latch click.
Signal Thud(double seconds, double lowestHz, double weight, std::uint64_t seed) {
  struct Mode {
    double ratio;  // of lowestHz
    double level;
    double decay;  // seconds
  };
  constexpr std::array<Mode, 5> kSlab = {Mode{2.9, 0.8, 0.05}, Mode{4.7, 0.6, 0.035},
                                         Mode{7.3, 0.45, 0.025}, Mode{11.6, 0.3, 0.018},
                                         Mode{17.1, 0.2, 0.012}};
  constexpr std::array<Mode, 2> kLatch = {Mode{2600.0, 0.25, 0.004}, Mode{3900.0, 0.15, 0.003}};
  constexpr double kLatchDelay = 0.03;
  Noise noise(seed);
  Biquad impactTone = Biquad::LowPass(1200.0, 0.7);
  Signal out(Frames(seconds));
  double thumpPhase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double pitch = lowestHz * (1.0 + 0.8 * Exp(-t / 0.025));
    thumpPhase += kTwoPi * pitch / kSampleRate;
    const double thump = Sin(thumpPhase) * Strike(t, 0.002, 0.07 * weight);
    double knock = 0;
    for (const Mode& mode : kSlab) {
      knock += mode.level * Sin(kTwoPi * lowestHz * mode.ratio * t) *
               Strike(t, 0.001, mode.decay * weight);
    }
    const double impact = impactTone.Process(noise.Next()) * Strike(t, 0.0005, 0.008 * weight);
    const double latchTime = t - kLatchDelay;
    double latch = 0;
    for (const Mode& mode : kLatch) {
      latch +=
          mode.level * Sin(kTwoPi * mode.ratio * latchTime) * Strike(latchTime, 0.0003, mode.decay);
    }
    out[i] = 0.7 * thump + knock + 0.5 * impact + latch;
  }
  FadeEdges(out, 0.0, 0.05);
  return out;
}

// A hinge that sticks and slips: irregular pulses ring a few resonances of the wood.
Signal Creak(double seconds, std::uint64_t seed) {
  Noise jitter(seed);
  std::array<Biquad, 4> wood = {Biquad::BandPass(540.0, 12.0), Biquad::BandPass(910.0, 14.0),
                                Biquad::BandPass(1420.0, 16.0), Biquad::BandPass(2250.0, 18.0)};
  Biquad soften = Biquad::LowPass(3000.0, 0.7);
  Signal out(Frames(seconds));
  double pulsePhase = 0;
  double rate = 70.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double progress = t / seconds;
    // The rate of slips swells and sags as the door swings.
    const double baseRate = 45.0 + 110.0 * Sin(kPi * progress) * Sin(kPi * progress) +
                            30.0 * Sin(4.0 * kPi * progress + 1.0);
    pulsePhase += rate / kSampleRate;
    double pulse = 0;
    if (pulsePhase >= 1.0) {
      pulsePhase -= 1.0;
      rate = baseRate * (1.0 + 0.12 * jitter.Next());
      pulse = 1.0 + 0.3 * jitter.Next();
    }
    const double loudness = Sin(kPi * progress) * (0.7 + 0.3 * Sin(3.0 * kPi * progress));
    const double ring = wood[0].Process(pulse) + 0.8 * wood[1].Process(pulse) +
                        0.6 * wood[2].Process(pulse) + 0.3 * wood[3].Process(pulse);
    out[i] = loudness * soften.Process(ring);
  }
  return out;
}

}  // namespace

Signal DoorShuts() {
  Signal out = Thud(0.45, 62.0, 1.0, 1101);
  NormalizePeak(out, 0.7);
  FadeEdges(out, 0.001, 0.06);
  return out;
}

Signal OldDoorCreaksShut() {
  constexpr double kCreakSeconds = 1.05;
  Signal out = Creak(kCreakSeconds, 2202);
  NormalizePeak(out, 0.45);
  Signal thud = Thud(0.6, 48.0, 1.5, 2203);
  NormalizePeak(thud, 1.0);
  MixInto(out, thud, kCreakSeconds - 0.02, 0.7);
  // The door bounces once in its frame.
  Signal rebound = Thud(0.25, 58.0, 0.6, 2204);
  NormalizePeak(rebound, 1.0);
  MixInto(out, rebound, kCreakSeconds + 0.12, 0.2);
  NormalizePeak(out, 0.7);
  FadeEdges(out, 0.01, 0.08);
  return out;
}

}  // namespace quarvent::soundgen
