// Plays the game's wave files, one at a time, on the computer's audio device.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace quarvent {

// How a play or stop waits: Async returns at once and plays in the background,
// replacing any sound still playing; Sync returns once the sound has ended.
enum class PlayWait { Async, Sync };

// Whether the player uses an audio device; the game always does.
enum class SoundDevice {
  Open,  // the system's device, else SDL's silent "dummy" driver
  None,  // none at all: sounds only take their time (for tests)
};

// One voice, owned by the main window. Sounds are files named relative to the
// working directory; one that cannot be played is replaced by a built-in chime.
// Nothing here ever fails the game: without a device, sounds are silent but keep
// their length. Calls come from one thread.
class SoundPlayer {
 public:
  SoundPlayer();
  explicit SoundPlayer(SoundDevice device);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Async starts the sound in place of any still playing and returns at once;
  // Sync returns once the sound has been heard to its end.
  void Play(std::string_view fileName, PlayWait wait);
  // Async requests silence; Sync also waits until the device has gone quiet.
  void Stop(PlayWait wait);

  // Closes the audio device once nothing has been heard for `quietTime`, so that an
  // idle game does not keep SDL's audio thread awake; the next Play opens it again.
  // Returns how long to wait before asking again, zero once the device is closed.
  std::chrono::milliseconds ReleaseDeviceWhenQuiet(std::chrono::milliseconds quietTime);
  bool DeviceOpen() const;

  // The SDL audio driver in use, empty without a device.
  std::string DriverName() const;
  // The sample rate and channel count the device plays.
  int Frequency() const;
  int Channels() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace quarvent
