// The window's sounds, played through SDL audio by the audio device's own thread.
#pragma once

#include <chrono>
#include <memory>

#include "audio/sound_player.h"
#include "window/sound_output.h"

namespace quarvent {

// Every call returns at once, except a synchronous play: that one holds the game
// until the sound has been heard, while the window goes on living (see Play).
class DeviceSoundOutput : public SoundOutput {
 public:
  // How long after the last sound the audio device is closed.
  static constexpr std::chrono::milliseconds kQuietTime = SoundPlayer::kQuietTime;

  // SoundDevice::None keeps every sound's timing but opens no device: the game
  // starts muted, and opens the device only when the sound is switched on.
  explicit DeviceSoundOutput(SoundDevice device = SoundDevice::Open,
                             std::chrono::milliseconds quietTime = kQuietTime);

  // A synchronous sound holds the game, not the window: until the sound has been
  // heard, an event loop of its own keeps repainting the window and keeps its close
  // box, Ctrl+Q and Ctrl+W working, while clicks and keys do nothing in the game.
  // Ending the program meanwhile (closing the window, a quit signal, a display that
  // goes away) ends the wait at once.
  void Play(std::string_view fileName, SoundWait wait) override;
  // Ends the sound and returns at once, without waiting for the silence.
  void Stop(SoundWait wait) override;
  // Muted, the sounds go to a player without a device; what plays is cut off.
  void SetMuted(bool muted) override;

  bool DeviceOpen() const { return device_ && device_->DeviceOpen(); }

 private:
  SoundPlayer& Player() { return Muted() ? silent_ : *device_; }

  std::chrono::milliseconds quietTime_;
  std::unique_ptr<SoundPlayer> device_;  // none until the sound is first on
  SoundPlayer silent_{SoundDevice::None};
};

}  // namespace quarvent
