// Plays the window's sounds and closes the audio device after a quiet time, on the window's thread.
#include "window/device_sound_output.h"

namespace quarvent {
namespace {

PlayWait ToPlayWait(SoundWait wait) {
  return wait == SoundWait::Sync ? PlayWait::Sync : PlayWait::Async;
}

}  // namespace

DeviceSoundOutput::DeviceSoundOutput(SoundDevice device, std::chrono::milliseconds quietTime)
    : quietTime_(quietTime) {
  if (device == SoundDevice::Open) {
    device_ = std::make_unique<SoundPlayer>(SoundDevice::Open);
  } else {
    SoundOutput::SetMuted(true);
  }
  releaseTimer_.setSingleShot(true);
  // A device closed a little late costs nothing; coarse timing lets the system
  // bundle this wakeup with others.
  releaseTimer_.setTimerType(Qt::CoarseTimer);
  QObject::connect(&releaseTimer_, &QTimer::timeout, [this] { ReleaseWhenQuiet(); });
  // The device opened at start-up is idle until the first sound.
  ReleaseWhenQuiet();
}

void DeviceSoundOutput::Play(std::string_view fileName, SoundWait wait) {
  Player().Play(fileName, ToPlayWait(wait));
  ReleaseWhenQuiet();
}

void DeviceSoundOutput::Stop(SoundWait wait) {
  Player().Stop(ToPlayWait(wait));
  ReleaseWhenQuiet();
}

void DeviceSoundOutput::SetMuted(bool muted) {
  if (muted == Muted()) return;
  Player().Stop(PlayWait::Async);
  if (!muted && !device_) device_ = std::make_unique<SoundPlayer>(SoundDevice::Open);
  SoundOutput::SetMuted(muted);
  ReleaseWhenQuiet();
}

void DeviceSoundOutput::ReleaseWhenQuiet() {
  if (!device_) return;
  const std::chrono::milliseconds wait = device_->ReleaseDeviceWhenQuiet(quietTime_);
  if (wait.count() > 0) {
    releaseTimer_.start(wait);
  } else {
    releaseTimer_.stop();
  }
}

}  // namespace quarvent
