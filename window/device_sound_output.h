// The window's sounds, played through SDL audio; the device is let go while the game is quiet.
#pragma once

#include <QTimer>
#include <chrono>
#include <memory>

#include "audio/sound_player.h"
#include "window/sound_output.h"

namespace quarvent {

class DeviceSoundOutput : public SoundOutput {
 public:
  // How long after the last sound the audio device is closed. Long enough that the
  // countdown's ticks, one a second, keep it open.
  static constexpr std::chrono::milliseconds kQuietTime{1500};

  // SoundDevice::None keeps every sound's timing but opens no device: the game
  // starts muted, and opens the device only when the sound is switched on.
  explicit DeviceSoundOutput(SoundDevice device = SoundDevice::Open,
                             std::chrono::milliseconds quietTime = kQuietTime);

  void Play(std::string_view fileName, SoundWait wait) override;
  void Stop(SoundWait wait) override;
  // Muted, the sounds go to a player without a device; what plays is cut off.
  void SetMuted(bool muted) override;

  bool DeviceOpen() const { return device_ && device_->DeviceOpen(); }

 private:
  // Closes the device once it has been quiet long enough, else looks again when it will be.
  void ReleaseWhenQuiet();

  SoundPlayer& Player() { return Muted() ? silent_ : *device_; }

  std::unique_ptr<SoundPlayer> device_;  // until the sound is first on, none
  SoundPlayer silent_{SoundDevice::None};
  std::chrono::milliseconds quietTime_;
  QTimer releaseTimer_;
};

}  // namespace quarvent
