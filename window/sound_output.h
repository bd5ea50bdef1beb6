// How the window plays its sounds: one voice, by file name.
#pragma once

#include <cstdint>
#include <string_view>

namespace quarvent {

// The window's one voice. The game plays through the audio device
// (DeviceSoundOutput); tests put a recorder in its place. No call waits.
class SoundOutput {
 public:
  using Ticket = std::uint64_t;

  virtual ~SoundOutput() = default;
  // Starts a sound in place of any still playing.
  virtual void Play(std::string_view fileName) = 0;
  // The same for a sound the game must hear to its end: Heard tells when it has
  // been heard, or replaced. Never stays false for ever.
  virtual Ticket Start(std::string_view fileName) = 0;
  virtual bool Heard(Ticket ticket) const = 0;
  virtual void Stop() = 0;

  // Muted, sounds are not heard but still take their time, as with --mute.
  virtual void SetMuted(bool muted) { muted_ = muted; }
  bool Muted() const { return muted_; }

 private:
  bool muted_ = false;
};

}  // namespace quarvent
