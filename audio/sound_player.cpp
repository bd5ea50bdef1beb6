// Resolves sound names to clips, with the chime as fallback, and drives the audio voice.
#include "audio/sound_player.h"

#include <span>

#include "audio/audio_output.h"
#include "audio/clip_cache.h"
#include "audio/clip_loader.h"
#include "audio/default_sound.h"

namespace quarvent {

struct SoundPlayer::Parts {
  explicit Parts(SoundDevice device)
      : output(device == SoundDevice::Open ? AudioDeviceChoice::Any : AudioDeviceChoice::None),
        cache(output.Format()) {
    const std::vector<std::int16_t> chime = DefaultSoundSamples();
    if (auto clip = ConvertSamples(chime, kDefaultSoundFormat, output.Format())) {
      defaultSound = std::make_shared<const Clip>(std::move(*clip));
    }
  }

  AudioOutput output;
  ClipCache cache;
  std::shared_ptr<const Clip> defaultSound;
};

SoundPlayer::SoundPlayer() : SoundPlayer(SoundDevice::Open) {}

SoundPlayer::SoundPlayer(SoundDevice device) : parts_(std::make_unique<Parts>(device)) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(std::string_view fileName, PlayWait wait) {
  std::shared_ptr<const Clip> clip = parts_->cache.Get(fileName);
  if (clip == nullptr) clip = parts_->defaultSound;
  parts_->output.Start(std::move(clip));
  if (wait == PlayWait::Sync) parts_->output.WaitUntilPlayedOut();
}

void SoundPlayer::Stop(PlayWait wait) {
  parts_->output.Silence();
  if (wait == PlayWait::Sync) parts_->output.WaitUntilSilent();
}

std::chrono::milliseconds SoundPlayer::ReleaseDeviceWhenQuiet(std::chrono::milliseconds quietTime) {
  return parts_->output.ReleaseWhenQuiet(quietTime);
}

bool SoundPlayer::DeviceOpen() const { return parts_->output.DeviceOpen(); }

std::string SoundPlayer::DriverName() const { return parts_->output.DriverName(); }

int SoundPlayer::Frequency() const { return parts_->output.Format().frequency; }

int SoundPlayer::Channels() const { return parts_->output.Format().channels; }

}  // namespace quarvent
