// The window's sounds, played through SDL audio.
#pragma once

#include "window/sound/sound_player.h"
#include "window/sounds.h"

namespace quarvent {

class SdlSounds : public Sounds {
 public:
  SdlSounds() = default;
  // SoundDevice::None keeps every sound's timing but opens no device.
  explicit SdlSounds(SoundDevice device) : player_(device) {}

  void Play(std::string_view fileName, SoundWait wait) override { player_.Play(fileName, wait); }
  void Stop(SoundWait wait) override { player_.Stop(wait); }

 private:
  SoundPlayer player_;
};

}  // namespace quarvent
