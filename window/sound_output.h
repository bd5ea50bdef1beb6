// How the window plays its sounds: one voice, by file name.
#pragma once

#include <string_view>

#include "game/presentation.h"

namespace quarvent {

// The window's one voice. The game plays through the audio device
// (DeviceSoundOutput); tests put a recorder in its place.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void Play(std::string_view fileName, SoundWait wait) = 0;
  virtual void Stop(SoundWait wait) = 0;

  // Muted, sounds are not heard but still take their time, as with --mute.
  virtual void SetMuted(bool muted) { muted_ = muted; }
  bool Muted() const { return muted_; }

 private:
  bool muted_ = false;
};

}  // namespace quarvent
