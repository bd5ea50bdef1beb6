// Building blocks of the sound recipes: noise, filters, reverb and signal helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarvent::soundgen {

inline constexpr int kSampleRate = 44100;

// Mono audio at kSampleRate, nominally within [-1, 1].
using Signal = std::vector<double>;

std::size_t Frames(double seconds);
double TimeOf(std::size_t frame);

// Seeded white noise in [-1, 1): the same seed gives the same noise everywhere.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed == 0 ? 0x9E3779B97F4A7C15ULL : seed) {}
  double Next();

 private:
  std::uint64_t state_;
};

// A second-order filter (the well-known audio-cookbook designs).
class Biquad {
 public:
  static Biquad LowPass(double frequency, double q);
  static Biquad HighPass(double frequency, double q);
  // Peak gain 1 at `frequency`; a high q rings like a resonating body.
  static Biquad BandPass(double frequency, double q);
  double Process(double x);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Rises linearly over `attack`, then falls off exponentially with time constant `decay`.
double Strike(double t, double attack, double decay);

// Adds `source` times `gain` into `target` from `atSeconds` on, growing `target` if needed.
void MixInto(Signal& target, const Signal& source, double atSeconds, double gain);
// A small room: adds a soft reverberant tail of `tailSeconds`.
Signal WithRoom(const Signal& dry, double wet, double tailSeconds);
// Scales so the loudest sample reaches `peak` (e.g. 0.7 for about -3 dBFS).
void NormalizePeak(Signal& signal, double peak);
// Short linear fades at both ends against clicks.
void FadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds);
std::vector<std::int16_t> ToPcm16(const Signal& signal);

}  // namespace quarvent::soundgen
