// Plain-arithmetic implementations, so the output is the same on every machine.
#include "tools/soundgen/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/soundgen/det_math.h"

namespace quarvent::soundgen {

// Supplies the signal steps that the sound recipes chain together: time conversion, noise,
// filters, an envelope, mixing, reverb, level and fades, and the last conversion to 16-bit
// samples. Frames rounds seconds to the nearest sample and TimeOf goes the other way, both at
// kSampleRate. Noise, Biquad and the reverb's delay lines keep state between calls, so an instance
// belongs to one signal and must be fed its samples in order.
std::size_t Frames(double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

double TimeOf(std::size_t frame) { return static_cast<double>(frame) / kSampleRate; }

double Noise::Next() {
  // xorshift64*: tiny, fast and fully specified.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t bits = state_ * 0x2545F4914F6CDD1DULL;
  // The top 53 bits fit a double exactly. Scaling by 2/2^53 gives [0, 2), and the shift makes it
  // [-1, 1): bits = 2^52 yields 0.
  return static_cast<double>(bits >> 11) * (2.0 / 9007199254740992.0) - 1.0;
}

// Dividing by a0 here spares Process that division on every sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::LowPass(double frequency, double q) {
  const double w = kTwoPi * frequency / kSampleRate;
  const double c = Cos(w);
  const double alpha = Sin(w) / (2.0 * q);
  // The coefficients sum to 2 - 2c above and below, so a constant input passes with gain 1.
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::HighPass(double frequency, double q) {
  const double w = kTwoPi * frequency / kSampleRate;
  const double c = Cos(w);
  const double alpha = Sin(w) / (2.0 * q);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::BandPass(double frequency, double q) {
  const double w = kTwoPi * frequency / kSampleRate;
  const double alpha = Sin(w) / (2.0 * q);
  return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * Cos(w), 1 - alpha);
}

double Biquad::Process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value moves first, or x1_ would be overwritten before x2_ receives it.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

double Strike(double t, double attack, double decay) {
  if (t < 0) return 0;
  // With an attack of 0 this test fails for every remaining t, so the division is never reached.
  if (t < attack) return t / attack;
  return Exp(-(t - attack) / decay);
}

void MixInto(Signal& target, const Signal& source, double atSeconds, double gain) {
  const std::size_t offset = Frames(atSeconds);
  if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0);
  for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

namespace {

// A feedback comb with a damped loop, as in the classic Schroeder/Moorer reverbs.
class Comb {
 public:
  Comb(std::size_t delay, double feedback, double damping)
      : buffer_(delay, 0.0), feedback_(feedback), damping_(damping) {}
  double Process(double x) {
    // Reading before writing makes an input emerge exactly buffer_.size() calls later. The delay
    // must not be 0, as the index wraps by a modulo.
    const double out = buffer_[index_];
    // This one-pole low-pass sits in the loop, so high frequencies die away faster with each
    // round.
    filtered_ = out * (1 - damping_) + filtered_ * damping_;
    buffer_[index_] = x + filtered_ * feedback_;
    index_ = (index_ + 1) % buffer_.size();
    return out;
  }

 private:
  std::vector<double> buffer_;
  double feedback_, damping_;
  double filtered_ = 0;
  std::size_t index_ = 0;
};

class AllPass {
 public:
  explicit AllPass(std::size_t delay) : buffer_(delay, 0.0) {}
  double Process(double x) {
    const double delayed = buffer_[index_];
    const double out = delayed - x;
    buffer_[index_] = x + delayed * 0.5;
    index_ = (index_ + 1) % buffer_.size();
    return out;
  }

 private:
  std::vector<double> buffer_;
  std::size_t index_ = 0;
};

}  // namespace

Signal WithRoom(const Signal& dry, double wet, double tailSeconds) {
  // Delays are in samples, about 25 to 35 ms here; unequal lengths keep the echoes from piling up
  // on the same instants.
  std::array<Comb, 4> combs = {Comb(1116, 0.72, 0.3), Comb(1277, 0.72, 0.3), Comb(1422, 0.72, 0.3),
                               Comb(1557, 0.72, 0.3)};
  std::array<AllPass, 2> allPasses = {AllPass(556), AllPass(225)};
  Signal out(dry.size() + Frames(tailSeconds), 0.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Past the end of dry, silence is fed in so the delay lines can ring out.
    const double x = i < dry.size() ? dry[i] : 0.0;
    double reverb = 0;
    for (Comb& comb : combs) reverb += comb.Process(x);
    reverb *= 0.25;
    for (AllPass& allPass : allPasses) reverb = allPass.Process(reverb);
    out[i] = x + wet * reverb;
  }
  return out;
}

void NormalizePeak(Signal& signal, double peak) {
  double loudest = 0;
  for (const double v : signal) loudest = std::max(loudest, std::abs(v));
  // A silent or empty signal stays as it is, avoiding a division by zero.
  if (loudest == 0) return;
  const double scale = peak / loudest;
  for (double& v : signal) v *= scale;
}

void FadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds) {
  const std::size_t in = std::min(Frames(fadeInSeconds), signal.size());
  const std::size_t out = std::min(Frames(fadeOutSeconds), signal.size());
  for (std::size_t i = 0; i < in; ++i)
    signal[i] *= static_cast<double>(i) / static_cast<double>(in);
  for (std::size_t i = 0; i < out; ++i) {
    // Counts back from the end: with out = 4 the last four samples are scaled by 0.75, 0.5, 0.25
    // and 0.
    signal[signal.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
  }
}

std::vector<std::int16_t> ToPcm16(const Signal& signal) {
  std::vector<std::int16_t> pcm(signal.size());
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // Clamping first keeps the result within -32767 to 32767, so the narrowing cast cannot wrap.
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(signal[i], -1.0, 1.0) * 32767.0));
  }
  return pcm;
}

}  // namespace quarvent::soundgen
