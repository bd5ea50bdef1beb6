// The one SDL audio voice: device set-up with fallbacks, the callback, and waiting on it.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "audio/clip.h"

namespace quarvent {

// Which output to try; the game always asks for a real device.
enum class AudioDeviceChoice {
  Any,   // the device of the driver SdlSession started (maybe "dummy"), else none
  None,  // no device at all: sounds are only waited for
};

class AudioOutput {
 public:
  explicit AudioOutput(AudioDeviceChoice choice);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // The SDL driver name ("pulseaudio", "dummy", ...), empty without a device.
  const std::string& DriverName() const { return driverName_; }
  // The layout clips must have for Start.
  ClipFormat Format() const { return format_; }

  // Plays `clip` from its beginning in place of whatever plays.
  void Start(std::shared_ptr<const Clip> clip);
  // Detaches the playing clip; the device plays silence from its next buffer on.
  void Silence();
  // Whether what the last Start or Silence handed the device has been heard: the
  // clip played out, and no sooner than its length after that Start, or the buffers
  // filled before the silence played. Returns at once; asked again and again, it
  // turns true in the end whatever the device does: it stops counting on a device
  // that stops asking for audio, and half a second after the clip's length in any
  // case.
  bool Heard();
  // Asks Heard every few milliseconds until it holds. InterruptSoundWaits ends the
  // waits at once.
  void WaitUntilPlayedOut();
  void WaitUntilSilent();
  // Holds the device, as SDL does when it pauses it: the callback stops being called.
  void Pause(bool paused);

  // An open device keeps SDL's audio thread waking dozens of times a second, even
  // while it plays only silence. Once nothing has been heard for `quietTime`, this
  // closes the device; the next Start opens it again in the same format. Returns how
  // long to wait before asking again, or zero once there is no open device.
  std::chrono::milliseconds ReleaseWhenQuiet(std::chrono::milliseconds quietTime);
  // Closes the device at once, cutting off whatever it still plays.
  void Release();
  bool DeviceOpen() const { return device_ != 0; }
  // How many samples of the clip of the last Start the device has taken so far; zero
  // without an open device.
  std::size_t SamplesHandedOver();

 private:
  // Everything the audio callback touches; guarded by the device lock.
  struct Voice {
    const std::int16_t* samples = nullptr;  // nullptr while silent
    std::size_t sampleCount = 0;
    std::size_t nextSample = 0;
    std::uint64_t clipSerial = 0;          // counts Start calls
    std::uint64_t callbacks = 0;           // device buffers filled so far
    std::uint64_t finishedSerial = 0;      // the last clip that ran to its end
    std::uint64_t finishedAtCallback = 0;  // the buffer that held its end
  };
  // The SDL audio callback (SDLCALL is empty on Linux).
  static void Fill(void* voice, std::uint8_t* stream, int length);

  // Opens a device and leaves it paused. After a release it asks for the format
  // the clips were converted to, which SDL then converts to the device's own.
  bool TryOpenDevice();
  void Reopen();
  void Close();
  // What Heard looks for: it holds once the device has filled `buffer` (or the last
  // clip ran out `kBuffersUntilHeard` buffers ago) and `earliest` has passed, or the
  // device has stalled and `earliest` has passed, or `latest` has passed.
  struct Watch {
    bool active = false;
    bool forClipEnd = false;  // else for the silence after `silencedAt`
    std::uint64_t serial = 0;
    std::uint64_t silencedAt = 0;
    std::chrono::steady_clock::time_point earliest;
    std::chrono::steady_clock::time_point latest;
    std::uint64_t seenCallbacks = 0;
    std::chrono::steady_clock::time_point lastProgress;
  };
  void WaitUntilHeard();

  std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 without a device
  std::string driverName_;
  ClipFormat format_;
  std::chrono::microseconds bufferPeriod_{0};
  std::uint16_t bufferFrames_ = 0;
  bool released_ = false;  // closed by Release, to be opened by the next Start
  Voice voice_;

  // Owned here while the callback may read it; replaced only after it is detached.
  std::shared_ptr<const Clip> playing_;
  std::uint64_t startedSerial_ = 0;
  std::chrono::steady_clock::time_point startedAt_;
  // When the last sound ended, or is due to end: the quiet time counts from here.
  std::chrono::steady_clock::time_point quietFrom_ = std::chrono::steady_clock::now();
  std::uint64_t silencedAtCallback_ = 0;
  Watch watch_;
};

}  // namespace quarvent
