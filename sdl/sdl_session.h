// The one owner of SDL's lifetime: hints, audio and game controllers, set up and shut down once.
#pragma once

#include <atomic>

namespace quarvent {

// SDL keeps its hints and its subsystem counts without a lock. So the program sets
// everything up here, on the main thread, before any thread that uses SDL starts
// (the sound's owner threads), and shuts it down here once they have all ended.
// Those threads only open, feed and close devices and decode sounds; they never
// set a hint or start or stop a subsystem.
//
// One session at a time; it must outlive every sound player and gamepad reader.
class SdlSession {
 public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // Whether a session is set up and SDL's audio runs: with the system's driver, or
  // with the silent "dummy" driver when that one could not be started.
  static bool AudioReady();
  // Whether the system's audio driver failed and the silent one stands in.
  static bool AudioFellBack();
  // Whether SDL's game-controller support runs.
  static bool GameControllersReady();

  // Held by every thread that uses SDL for as long as it runs. A thread that hangs
  // in a device is left behind when the program ends; while one is, SDL is not shut
  // down under it (the process's end frees what SDL holds).
  class ThreadUse {
   public:
    ThreadUse() { threadsInSdl_.fetch_add(1); }
    // Frees what SDL keeps for this thread (the text of its last error): SDL
    // frees it only for its own threads and, at SDL_Quit, for the one calling it.
    ~ThreadUse();
    ThreadUse(const ThreadUse&) = delete;
    ThreadUse& operator=(const ThreadUse&) = delete;
  };
  static int ThreadsInSdl() { return threadsInSdl_.load(); }

 private:
  static inline std::atomic<int> threadsInSdl_{0};
  bool audio_ = false;
  bool gameControllers_ = false;
};

}  // namespace quarvent
