// Plays the window's sounds and closes the audio device after a quiet time, on the window's thread.
#include "window/device_sound_output.h"

namespace quarvent {
namespace {

PlayWait ToPlayWait(SoundWait wait) {
  return wait == SoundWait::Sync ? PlayWait::Sync : PlayWait::Async;
}

}  // namespace

DeviceSoundOutput::DeviceSoundOutput(SoundDevice device, std::chrono::milliseconds quietTime)
    : player_(device), quietTime_(quietTime) {
  releaseTimer_.setSingleShot(true);
  // A device closed a little late costs nothing; coarse timing lets the system
  // bundle this wakeup with others.
  releaseTimer_.setTimerType(Qt::CoarseTimer);
  QObject::connect(&releaseTimer_, &QTimer::timeout, [this] { ReleaseWhenQuiet(); });
  // The device opened at start-up is idle until the first sound.
  ReleaseWhenQuiet();
}

void DeviceSoundOutput::Play(std::string_view fileName, SoundWait wait) {
  player_.Play(fileName, ToPlayWait(wait));
  ReleaseWhenQuiet();
}

void DeviceSoundOutput::Stop(SoundWait wait) {
  player_.Stop(ToPlayWait(wait));
  ReleaseWhenQuiet();
}

void DeviceSoundOutput::ReleaseWhenQuiet() {
  const std::chrono::milliseconds wait = player_.ReleaseDeviceWhenQuiet(quietTime_);
  if (wait.count() > 0) {
    releaseTimer_.start(wait);
  } else {
    releaseTimer_.stop();
  }
}

}  // namespace quarvent
