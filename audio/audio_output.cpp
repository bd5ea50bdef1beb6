// Opens the audio device, feeds it the current clip and tells when it has been heard.
#include "audio/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

#include "audio/sound_texts.h"
#include "audio/wait_interruption.h"
#include "sdl/sdl_session.h"

namespace quarvent {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr int kWantedFrequency = 44100;
constexpr Uint16 kBufferFrames = 1024;  // about 23 ms: short enough to feel immediate
constexpr milliseconds kPollStep{2};
// How long the device may stop asking for audio before a wait stops counting on it.
constexpr milliseconds kStallGrace{200};
// A wait ends at the latest this long after the sound's length: enough for the
// device's buffers to play out, short enough that a stalled device never holds
// the game much beyond the sound itself.
constexpr milliseconds kLatestExtra{500};
// A buffer is in the device's hands once the callback is asked for the next one, and
// has been heard once it is asked for the one after.
constexpr std::uint64_t kBuffersUntilHeard = 2;

class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

AudioOutput::AudioOutput(AudioDeviceChoice choice) {
  if (choice == AudioDeviceChoice::None) return;
  // SDL's audio was started on the main thread (see SdlSession); here only a device
  // is opened. A device that cannot be opened (a busy one, a driver without any)
  // leaves the sounds silent but timed, as without a device.
  if (SdlSession::AudioReady() && TryOpenDevice()) {
    SDL_PauseAudioDevice(device_, 0);
    if (!SdlSession::AudioFellBack()) return;
  }
  const std::string told =
      SoundText(QUARVENT_TEXT("Sound",
                              "Quarvent: Es ließ sich kein Audiogerät öffnen; das Spiel "
                              "läuft ohne Ton.")) +
      "\n";
  std::fputs(told.c_str(), stderr);
}

AudioOutput::~AudioOutput() { Close(); }

bool AudioOutput::TryOpenDevice() {
  SDL_AudioSpec wanted{};
  wanted.freq = released_ ? format_.frequency : kWantedFrequency;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = static_cast<Uint8>(released_ ? format_.channels : 1);
  wanted.samples = released_ ? bufferFrames_ : kBufferFrames;
  wanted.callback = &AudioOutput::Fill;
  wanted.userdata = &voice_;
  SDL_AudioSpec obtained{};
  // Cached clips are already converted to the first device's format, so a device opened
  // again must take that format.
  const int allowedChanges =
      released_ ? 0 : SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, allowedChanges);
  if (device == 0) return false;
  if (obtained.format != AUDIO_S16SYS || obtained.freq < 8000 || obtained.freq > 384000 ||
      obtained.channels < 1 || obtained.channels > 8 || obtained.samples == 0 ||
      (released_ && ClipFormat{obtained.freq, obtained.channels} != format_)) {
    SDL_CloseAudioDevice(device);
    return false;
  }
  device_ = device;
  format_ = ClipFormat{obtained.freq, obtained.channels};
  bufferFrames_ = obtained.samples;
  bufferPeriod_ =
      microseconds(static_cast<std::int64_t>(obtained.samples) * 1'000'000 / obtained.freq);
  const char* driver = SDL_GetCurrentAudioDriver();
  driverName_ = driver != nullptr ? driver : "";
  return true;
}

// A device that cannot be opened again leaves the sound silent but timed, as without a
// device; the next Start tries again.
void AudioOutput::Reopen() {
  if (TryOpenDevice()) released_ = false;
}

void AudioOutput::Release() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // joins SDL's audio thread
  device_ = 0;
  released_ = true;
  voice_.samples = nullptr;
}

milliseconds AudioOutput::ReleaseWhenQuiet(milliseconds quietTime) {
  if (device_ == 0) return milliseconds{0};
  const Clock::time_point due = quietFrom_ + quietTime;
  const Clock::time_point now = Clock::now();
  if (now < due) return std::chrono::ceil<milliseconds>(due - now);
  {
    DeviceLock lock(device_);
    // A device that is behind, or held, still has to play what it was given.
    const std::uint64_t lastHandedOver = std::max(voice_.finishedAtCallback, silencedAtCallback_);
    const bool heard =
        voice_.samples == nullptr && voice_.callbacks >= lastHandedOver + kBuffersUntilHeard;
    if (!heard) return quietTime;
  }
  Release();
  return milliseconds{0};
}

std::size_t AudioOutput::SamplesHandedOver() {
  if (device_ == 0) return 0;
  DeviceLock lock(device_);
  return voice_.nextSample;
}

void AudioOutput::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // joins the callback's thread
  device_ = 0;
}

void AudioOutput::Fill(void* userdata, std::uint8_t* stream, int length) {
  // Runs on SDL's audio thread under the device lock: copies only, never allocates.
  Voice& voice = *static_cast<Voice*>(userdata);
  ++voice.callbacks;
  const std::size_t room = static_cast<std::size_t>(std::max(length, 0)) / sizeof(std::int16_t);
  std::size_t copied = 0;
  if (voice.samples != nullptr) {
    copied = std::min(room, voice.sampleCount - voice.nextSample);
    std::memcpy(stream, voice.samples + voice.nextSample, copied * sizeof(std::int16_t));
    voice.nextSample += copied;
    if (voice.nextSample == voice.sampleCount) {
      voice.samples = nullptr;
      voice.finishedSerial = voice.clipSerial;
      voice.finishedAtCallback = voice.callbacks;
    }
  }
  std::memset(stream + copied * sizeof(std::int16_t), 0,
              static_cast<std::size_t>(std::max(length, 0)) - copied * sizeof(std::int16_t));
}

void AudioOutput::Start(std::shared_ptr<const Clip> clip) {
  if (clip == nullptr || clip->format != format_ || clip->samples.empty()) {
    Silence();
    return;
  }
  bool reopened = false;
  if (released_) {
    Reopen();
    reopened = device_ != 0;
  }
  startedAt_ = Clock::now();
  quietFrom_ = startedAt_ + clip->Length();
  if (device_ != 0) {
    DeviceLock lock(device_);
    voice_.samples = clip->samples.data();
    voice_.sampleCount = clip->samples.size();
    voice_.nextSample = 0;
    startedSerial_ = ++voice_.clipSerial;
  }
  // Started only now, so that the first buffer it asks for begins with the clip.
  if (reopened) SDL_PauseAudioDevice(device_, 0);
  watch_ = Watch{};
  watch_.active = true;
  watch_.forClipEnd = true;
  watch_.serial = startedSerial_;
  watch_.earliest = startedAt_ + clip->Length();
  watch_.latest = watch_.earliest + kLatestExtra;
  watch_.lastProgress = startedAt_;
  // The clip that played before is freed here, after the callback let go of it.
  playing_ = std::move(clip);
}

void AudioOutput::Silence() {
  const Clock::time_point now = Clock::now();
  quietFrom_ = std::min(quietFrom_, now);
  watch_ = Watch{};
  if (device_ != 0) {
    DeviceLock lock(device_);
    // Only a clip that was still playing leaves buffers to wait for.
    watch_.active = voice_.samples != nullptr;
    voice_.samples = nullptr;
    silencedAtCallback_ = voice_.callbacks;
  }
  watch_.silencedAt = silencedAtCallback_;
  watch_.earliest = now;
  watch_.latest = now + kLatestExtra;
  watch_.lastProgress = now;
  playing_.reset();
}

void AudioOutput::Pause(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

bool AudioOutput::Heard() {
  if (!watch_.active) return true;
  const Clock::time_point now = Clock::now();
  if (device_ == 0) {
    // Without a device a clip only takes its time.
    if (now < watch_.earliest) return false;
    watch_.active = false;
    return true;
  }
  bool done = false;
  std::uint64_t callbacks = 0;
  {
    DeviceLock lock(device_);
    done = watch_.forClipEnd
               ? voice_.finishedSerial == watch_.serial &&
                     voice_.callbacks >= voice_.finishedAtCallback + kBuffersUntilHeard
               : voice_.callbacks >= watch_.silencedAt + kBuffersUntilHeard;
    callbacks = voice_.callbacks;
  }
  // Waiting goes on while the device keeps asking for audio, however slowly; when
  // it stops asking for a while, the sound is taken as over once its time is up.
  if (callbacks != watch_.seenCallbacks) {
    watch_.seenCallbacks = callbacks;
    watch_.lastProgress = now;
  }
  const bool stalled = now - watch_.lastProgress > 4 * bufferPeriod_ + kStallGrace;
  if (now >= watch_.latest || (now >= watch_.earliest && (done || stalled))) {
    watch_.active = false;
    return true;
  }
  return false;
}

void AudioOutput::WaitUntilHeard() {
  // A device held until now has not stalled: the stall counts from here.
  watch_.lastProgress = Clock::now();
  while (!SoundWaitsInterrupted() && !Heard()) std::this_thread::sleep_for(kPollStep);
}

void AudioOutput::WaitUntilPlayedOut() { WaitUntilHeard(); }

void AudioOutput::WaitUntilSilent() { WaitUntilHeard(); }

}  // namespace quarvent
