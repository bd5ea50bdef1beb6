// Pitched sounds: the victory fanfare, the sad game-over phrase and the reset's zing.
#include <algorithm>
#include <array>
#include <vector>

#include "tools/soundgen/det_math.h"
#include "tools/soundgen/recipes.h"

namespace quarvent::soundgen {
namespace {

double NoteHz(int midiNote) {
  constexpr double kLn2 = 0.69314718055994530942;
  return 440.0 * Exp((midiNote - 69) / 12.0 * kLn2);
}

// One note of a horn: a harmonic tone whose brightness follows its loudness, as
// when a player blows harder, with a small scoop up into the pitch.
struct HornNote {
  double startSeconds;
  double seconds;
  int midiNote;
  double level;
  double brightness = 4.0;  // how many harmonics stay strong at full blow
  double vibrato = 0.0;     // depth as a fraction of the pitch
  double droop = 0.0;       // how far the pitch sags by the end, as a fraction
  double wah = 0.0;         // 0: open horn; 1: a mute opened and closed once
};

Signal PlayHorn(const HornNote& note) {
  constexpr double kAttack = 0.03;
  constexpr double kRelease = 0.07;
  const double baseHz = NoteHz(note.midiNote);
  Signal out(Frames(note.seconds + kRelease));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    double blow = std::min(1.0, t / kAttack) * (1.0 - 0.15 * std::min(1.0, t / note.seconds));
    if (t > note.seconds) blow *= std::max(0.0, 1.0 - (t - note.seconds) / kRelease);
    const double scoop = 1.0 - 0.025 * Exp(-t / 0.02);
    const double vibratoDepth = note.vibrato * std::min(1.0, t / 0.25);
    const double progress = std::min(1.0, t / note.seconds);
    const double pitch = baseHz * scoop * (1.0 + vibratoDepth * Sin(kTwoPi * 5.5 * t)) *
                         (1.0 - note.droop * progress * progress);
    phase += kTwoPi * pitch / kSampleRate;
    if (phase > kTwoPi) phase -= kTwoPi;
    const double mute = 1.0 - note.wah * (1.0 - Sin(kPi * progress));
    const double bright = 1.0 + note.brightness * blow * (1.0 - 0.75 * note.wah * (1.0 - mute));
    double tone = 0;
    for (int h = 1; h <= 24 && pitch * h < 9000.0; ++h) {
      tone += Exp(-(h - 1) / bright) / h * Sin(h * phase);
    }
    out[i] = note.level * blow * tone;
  }
  return out;
}

Signal PlayHorns(const std::vector<HornNote>& notes) {
  Signal out;
  for (const HornNote& note : notes) MixInto(out, PlayHorn(note), note.startSeconds, 1.0);
  return out;
}

}  // namespace

Signal Fanfare() {
  // G4 C5 E5 G5, a short E5, then a held G5 over a C major chord.
  constexpr double kStep = 0.13;
  const std::vector<HornNote> notes = {
      {0.0 * kStep, 0.11, 67, 0.8},      {1.0 * kStep, 0.11, 72, 0.8},
      {2.0 * kStep, 0.11, 76, 0.8},      {3.0 * kStep, 0.26, 79, 0.9},
      {5.2 * kStep, 0.11, 76, 0.8},      {6.2 * kStep, 1.0, 79, 1.0, 4.0, 0.006},
      {6.2 * kStep, 1.0, 76, 0.45, 3.0}, {6.2 * kStep, 1.0, 72, 0.45, 3.0},
      {6.2 * kStep, 1.0, 60, 0.5, 3.0},
  };
  Signal out = WithRoom(PlayHorns(notes), 0.25, 0.5);
  NormalizePeak(out, 0.7);
  FadeEdges(out, 0.002, 0.25);
  return out;
}

Signal GameOver() {
  // G4 F#4 F4, then a long E4 that wavers and sags: each note through a closing mute.
  const std::vector<HornNote> notes = {
      {0.00, 0.30, 67, 0.9, 3.0, 0.0, 0.0, 1.0},
      {0.36, 0.30, 66, 0.9, 3.0, 0.0, 0.0, 1.0},
      {0.72, 0.30, 65, 0.9, 3.0, 0.0, 0.0, 1.0},
      {1.08, 0.65, 64, 1.0, 3.0, 0.012, 0.03, 1.0},
  };
  Signal out = WithRoom(PlayHorns(notes), 0.2, 0.15);
  NormalizePeak(out, 0.5);  // a full, slow tone: as loud as the fanfare at a lower peak
  FadeEdges(out, 0.002, 0.2);
  return out;
}

Signal Zing() {
  // A metal bar struck while its pitch sweeps up: slightly inharmonic partials,
  // each doubled a hair apart so they shimmer, over a spray of bright noise.
  constexpr std::array<double, 4> kPartials = {1.0, 2.01, 3.03, 4.22};
  constexpr std::array<double, 4> kLevels = {1.0, 0.5, 0.3, 0.15};
  Noise noise(5505);
  Biquad sparkle = Biquad::HighPass(6000.0, 0.7);
  Signal out(Frames(0.75));
  std::array<double, 8> phases{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double pitch = 2600.0 - 1700.0 * Exp(-t / 0.03);
    double ring = 0;
    for (std::size_t p = 0; p < kPartials.size(); ++p) {
      for (std::size_t twin = 0; twin < 2; ++twin) {
        double& phase = phases[2 * p + twin];
        phase += kTwoPi * pitch * kPartials[p] * (twin == 0 ? 1.0 : 1.004) / kSampleRate;
        if (phase > kTwoPi) phase -= kTwoPi;
        ring += kLevels[p] * Sin(phase) * Exp(-t / (0.25 / (1.0 + p)));
      }
    }
    const double spray = sparkle.Process(noise.Next()) * Strike(t, 0.001, 0.04);
    out[i] = ring * std::min(1.0, t / 0.003) + 0.6 * spray;
  }
  NormalizePeak(out, 0.63);
  FadeEdges(out, 0.001, 0.08);
  return out;
}

}  // namespace quarvent::soundgen
