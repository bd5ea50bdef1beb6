// The flag behind InterruptSoundWaits: one lock-free atomic, so a signal handler may set it.
#include "audio/wait_interruption.h"

#include <atomic>

namespace quarvent {
namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets this flag");
std::atomic<bool> interrupted{false};

}  // namespace

void InterruptSoundWaits() noexcept { interrupted.store(true, std::memory_order_relaxed); }

bool SoundWaitsInterrupted() noexcept { return interrupted.load(std::memory_order_relaxed); }

void ResumeSoundWaits() noexcept { interrupted.store(false, std::memory_order_relaxed); }

}  // namespace quarvent
