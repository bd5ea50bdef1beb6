// The window's sounds, played through SDL audio by the audio device's own thread.
#pragma once

#include <chrono>
#include <memory>

#include "audio/sound_player.h"
#include "window/sound_output.h"

namespace quarvent {

// Every call returns at once; a sound the game holds for is started here and
// asked after with Heard.
class DeviceSoundOutput : public SoundOutput {
 public:
  // How long after the last sound the audio device is closed.
  static constexpr std::chrono::milliseconds kQuietTime = SoundPlayer::kQuietTime;

  // SoundDevice::None keeps every sound's timing but opens no device: the game
  // starts muted, and opens the device only when the sound is switched on.
  explicit DeviceSoundOutput(SoundDevice device = SoundDevice::Open,
                             std::chrono::milliseconds quietTime = kQuietTime);

  void Play(std::string_view fileName) override { Player().Play(fileName, PlayWait::Async); }
  Ticket Start(std::string_view fileName) override;
  bool Heard(Ticket ticket) const override;
  // Ends the sound and returns at once, without waiting for the silence.
  void Stop() override { Player().Stop(PlayWait::Async); }
  // Muted, the sounds go to a player without a device; what plays is cut off.
  void SetMuted(bool muted) override;

  bool DeviceOpen() const { return device_ && device_->DeviceOpen(); }

 private:
  SoundPlayer& Player() { return Muted() ? silent_ : *device_; }
  const SoundPlayer& Player() const { return Muted() ? silent_ : *device_; }

  std::chrono::milliseconds quietTime_;
  std::unique_ptr<SoundPlayer> device_;  // none until the sound is first on
  SoundPlayer silent_{SoundDevice::None};
  const SoundPlayer* startedOn_ = nullptr;  // the player of the last Start
};

}  // namespace quarvent
