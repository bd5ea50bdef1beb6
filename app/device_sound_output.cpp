// Hands the window's sounds to the audio device's owner, without waiting for any of them.
#include "app/device_sound_output.h"

namespace quarvent {

DeviceSoundOutput::DeviceSoundOutput(SoundDevice device, std::chrono::milliseconds quietTime)
    : quietTime_(quietTime) {
  if (device == SoundDevice::Open) {
    device_ = std::make_unique<SoundPlayer>(SoundDevice::Open, quietTime_);
  } else {
    SoundOutput::SetMuted(true);
  }
}

SoundOutput::Ticket DeviceSoundOutput::Start(std::string_view fileName) {
  SoundPlayer& player = Player();
  startedOn_ = &player;
  return player.Start(fileName);
}

// A ticket belongs to the player it was started on; switching the sound off or
// on cut that sound off, so it counts as heard.
bool DeviceSoundOutput::Heard(Ticket ticket) const {
  return startedOn_ != &Player() || Player().Heard(ticket);
}

// Switching the sound off cuts off what plays; switching it on the first time
// (after --mute) opens the device.
void DeviceSoundOutput::SetMuted(bool muted) {
  if (muted == Muted()) return;
  Player().Stop(PlayWait::Async);
  if (!muted && !device_) device_ = std::make_unique<SoundPlayer>(SoundDevice::Open, quietTime_);
  SoundOutput::SetMuted(muted);
}

}  // namespace quarvent
