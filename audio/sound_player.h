// Plays the game's wave files, one at a time, on the computer's audio device.
#pragma once

#include <chrono>
#include <cstdint>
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

// One voice. Sounds are files named relative to the working directory; one that
// cannot be played is replaced by a built-in chime. Nothing here ever fails the
// game: without a device, sounds are silent but keep their length.
//
// The audio device has one owner: a thread of the player's own, which opens it,
// reads and decodes the files, starts and stops the sounds, watches them play and
// closes the device once the game has been quiet. The calls below only hand it
// requests and read what it last reported, so none of them waits for the device,
// except the Sync ones, which are for callers that want to wait. A device that
// hangs holds only that thread: later sounds are lost, not the caller.
// SDL itself is set up by an SdlSession, which must outlive the player: without
// one, sounds only take their time, as without a device.
class SoundPlayer {
 public:
  // How long after the last sound the audio device is closed. Long enough that the
  // countdown's ticks, one a second, keep it open.
  static constexpr std::chrono::milliseconds kQuietTime{1500};

  explicit SoundPlayer(SoundDevice device = SoundDevice::Open,
                       std::chrono::milliseconds quietTime = kQuietTime);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Names one request; a later request replaces any earlier one not yet carried out.
  using Ticket = std::uint64_t;

  // Async starts the sound in place of any still playing and returns at once;
  // Sync returns once the sound has been heard to its end.
  void Play(std::string_view fileName, PlayWait wait);
  // Starts the sound like Play(Async); Heard tells when it has been heard to its end.
  Ticket Start(std::string_view fileName);
  // Async requests silence; Sync also waits until the device has gone quiet.
  void Stop(PlayWait wait);
  // Whether the request has been carried out and, for a sound, heard to its end or
  // replaced. Never stays false for ever: a sound counts as heard half a second
  // after its length even when the device hangs, and a request that a hanging
  // device keeps from being taken up at all counts as heard after two seconds.
  bool Heard(Ticket ticket) const;

  // For tests and tools; these wait until the first device has been set up, so the
  // window never calls them. Whether the audio device is open right now, as its
  // owner last reported; the SDL audio driver in use, empty without a device; the
  // sample rate and channel count the device plays.
  bool DeviceOpen() const;
  std::string DriverName() const;
  int Frequency() const;
  int Channels() const;

 private:
  struct Owner;
  Ticket Request(std::string_view fileName, bool stop, bool sync);
  void WaitUntilHeard(Ticket ticket) const;
  std::shared_ptr<Owner> owner_;
};

}  // namespace quarvent
