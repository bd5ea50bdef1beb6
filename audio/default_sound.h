// The game's own short chime, played whenever a wave file cannot be played.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/clip.h"

namespace quarvent {

// The layout in which the chime is made; it is converted to the device's like any file.
inline constexpr ClipFormat kDefaultSoundFormat{44100, 1};

// About a third of a second: two soft bell tones a fourth apart.
std::vector<std::int16_t> DefaultSoundSamples();

}  // namespace quarvent
