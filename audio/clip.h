// A decoded sound in the layout the output device plays: signed 16-bit samples.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace quarvent {

// The sample rate and channel count of 16-bit audio.
struct ClipFormat {
  int frequency = 44100;
  int channels = 1;
  friend bool operator==(const ClipFormat&, const ClipFormat&) = default;
};

struct Clip {
  ClipFormat format;
  std::vector<std::int16_t> samples;  // interleaved by channel

  std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(format.channels); }
  // How long the clip plays, rounded up so that waiting for it never ends early.
  std::chrono::microseconds Length() const {
    const auto frames = static_cast<std::int64_t>(Frames());
    return std::chrono::microseconds((frames * 1'000'000 + format.frequency - 1) /
                                     format.frequency);
  }
};

}  // namespace quarvent
