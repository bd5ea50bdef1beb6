// Lets a quit signal cut short every wait for a sound, whatever the device does.
#pragma once

namespace quarvent {

// Makes every wait for a sound, running or to come, return at once. Safe to
// call from a signal handler: it only sets a lock-free flag that the waits poll.
void InterruptSoundWaits() noexcept;
bool SoundWaitsInterrupted() noexcept;
// Lets waits take their time again (for tests that interrupt one wait of many).
void ResumeSoundWaits() noexcept;

}  // namespace quarvent
