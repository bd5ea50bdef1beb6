// The device's owner thread: takes play and stop requests, decodes, plays and lets the device go.
#include "audio/sound_player.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "audio/audio_output.h"
#include "audio/clip_cache.h"
#include "audio/clip_loader.h"
#include "audio/default_sound.h"
#include "audio/wait_interruption.h"
#include "sdl/sdl_session.h"

namespace quarvent {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often the owner looks at a sound that someone waits for.
constexpr milliseconds kWatchStep{2};
// A sound counts as heard this long after its length, whatever the device does.
constexpr milliseconds kHeardAtTheLatest{500};
// A request that the owner has not taken up in this time (it hangs in the device)
// counts as heard, so that nobody waits for it for ever.
constexpr milliseconds kNotTakenUp{2000};
// How long closing the player waits for the owner to close the device. An owner
// that hangs in the device is left behind; the program ends without it. Short, so
// that the window closes at once even then: a device closes in a few milliseconds.
constexpr milliseconds kClosingGrace{300};

}  // namespace

struct SoundPlayer::Owner {
  struct Pending {
    std::string fileName;
    bool stop = false;
    bool sync = false;
    Ticket ticket = 0;
    Clock::time_point made;
  };

  Owner(SoundDevice d, milliseconds q) : device(d), quietTime(q) {}

  // Runs on the owner's thread from start to end.
  void Run();
  // The built-in chime, made on first use: only a missing or refused file needs it.
  std::shared_ptr<const Clip> Chime(const AudioOutput& output);
  bool HeardLocked(Ticket ticket) const;

  const SoundDevice device;
  const milliseconds quietTime;

  mutable std::mutex mutex;
  std::condition_variable wake;             // for the owner: a request, or the end
  mutable std::condition_variable changed;  // for callers: set up, heard, finished
  std::optional<Pending> pending;
  Ticket lastTicket = 0;
  Ticket heardUpTo = 0;  // every request up to this one has been heard
  Ticket timedTicket = 0;
  Clock::time_point timedUntil;  // when the sound of timedTicket counts as heard anyway
  bool quit = false;
  bool setUp = false;
  bool finished = false;
  bool deviceOpen = false;
  std::string driverName;
  ClipFormat format;

  std::shared_ptr<const Clip> chime;
  bool chimeMade = false;
  std::thread thread;
};

bool SoundPlayer::Owner::HeardLocked(Ticket ticket) const {
  if (heardUpTo >= ticket) return true;
  const Clock::time_point now = Clock::now();
  if (timedTicket == ticket && now >= timedUntil) return true;
  return pending && pending->ticket == ticket && now - pending->made >= kNotTakenUp;
}

std::shared_ptr<const Clip> SoundPlayer::Owner::Chime(const AudioOutput& output) {
  if (!chimeMade) {
    chimeMade = true;
    if (auto clip = ConvertSamples(DefaultSoundSamples(), kDefaultSoundFormat, output.Format())) {
      chime = std::make_shared<const Clip>(std::move(*clip));
    }
  }
  return chime;
}

void SoundPlayer::Owner::Run() {
  // SDL stays up while this thread may use it, even when it is left behind.
  const SdlSession::ThreadUse usingSdl;
  std::optional<AudioOutput> output;
  output.emplace(device == SoundDevice::Open ? AudioDeviceChoice::Any : AudioDeviceChoice::None);
  ClipCache cache(output->Format());

  std::unique_lock lock(mutex);
  setUp = true;
  driverName = output->DriverName();
  format = output->Format();
  deviceOpen = output->DeviceOpen();
  changed.notify_all();

  Ticket watched = 0;  // a request someone waits for, until it has been heard
  for (;;) {
    // The sound being waited for, and the release of a device that has been quiet (the
    // one opened at start-up too).
    lock.unlock();
    const bool watchedHeard = watched != 0 && output->Heard();
    const milliseconds releaseWait = output->ReleaseWhenQuiet(quietTime);
    lock.lock();
    if (watchedHeard) {
      heardUpTo = std::max(heardUpTo, watched);
      watched = 0;
    }
    // A plain time, used only when there is a release to wait for (GCC at -O2 takes an
    // optional time here for one that may be read unset).
    const bool releasePending = releaseWait.count() > 0;
    const Clock::time_point releaseDue = Clock::now() + releaseWait;
    deviceOpen = output->DeviceOpen();
    changed.notify_all();

    const auto ready = [this] { return quit || pending.has_value(); };
    if (watched != 0) {
      wake.wait_for(lock, kWatchStep, ready);
    } else if (releasePending) {
      wake.wait_until(lock, releaseDue, ready);
    } else {
      wake.wait(lock, ready);
    }
    if (quit) break;

    if (pending) {
      Pending request = std::move(*pending);
      pending.reset();
      lock.unlock();
      if (request.stop) {
        output->Silence();
      } else {
        std::shared_ptr<const Clip> clip = cache.Get(request.fileName);
        if (clip == nullptr) clip = Chime(*output);
        if (clip != nullptr) {
          // Known before the device is touched: should opening it hang, whoever
          // waits for this sound waits no longer than the sound.
          const std::scoped_lock timing(mutex);
          timedTicket = request.ticket;
          timedUntil = Clock::now() + clip->Length() + kHeardAtTheLatest;
        }
        output->Start(std::move(clip));
      }
      lock.lock();
      // The requests before this one have been replaced by it.
      heardUpTo = std::max(heardUpTo, request.ticket - 1);
      watched = request.sync ? request.ticket : 0;
      if (!request.sync) heardUpTo = std::max(heardUpTo, request.ticket);
      changed.notify_all();
    }
  }
  lock.unlock();
  output.reset();  // closes the device here, on its owner's thread
  lock.lock();
  finished = true;
  deviceOpen = false;
  changed.notify_all();
}

SoundPlayer::SoundPlayer(SoundDevice device, milliseconds quietTime)
    : owner_(std::make_shared<Owner>(device, quietTime)) {
  // The thread keeps its own share, in case it has to be left behind.
  owner_->thread = std::thread([owner = owner_] { owner->Run(); });
}

SoundPlayer::~SoundPlayer() {
  std::unique_lock lock(owner_->mutex);
  owner_->quit = true;
  owner_->wake.notify_all();
  const bool ended =
      owner_->changed.wait_for(lock, kClosingGrace, [this] { return owner_->finished; });
  lock.unlock();
  if (ended) {
    owner_->thread.join();
  } else {
    owner_->thread.detach();
  }
}

SoundPlayer::Ticket SoundPlayer::Request(std::string_view fileName, bool stop, bool sync) {
  const std::scoped_lock lock(owner_->mutex);
  const Ticket ticket = ++owner_->lastTicket;
  // A request not taken up yet is replaced: the newer one would cut it off at once.
  if (owner_->pending) {
    owner_->heardUpTo = std::max(owner_->heardUpTo, owner_->pending->ticket);
  }
  owner_->pending = Owner::Pending{std::string(fileName), stop, sync, ticket, Clock::now()};
  owner_->wake.notify_all();
  return ticket;
}

void SoundPlayer::WaitUntilHeard(Ticket ticket) const {
  std::unique_lock lock(owner_->mutex);
  while (!SoundWaitsInterrupted() && !owner_->HeardLocked(ticket)) {
    owner_->changed.wait_for(lock, kWatchStep);
  }
}

void SoundPlayer::Play(std::string_view fileName, PlayWait wait) {
  const Ticket ticket = Request(fileName, false, wait == PlayWait::Sync);
  if (wait == PlayWait::Sync) WaitUntilHeard(ticket);
}

SoundPlayer::Ticket SoundPlayer::Start(std::string_view fileName) {
  return Request(fileName, false, true);
}

void SoundPlayer::Stop(PlayWait wait) {
  const Ticket ticket = Request({}, true, wait == PlayWait::Sync);
  if (wait == PlayWait::Sync) WaitUntilHeard(ticket);
}

bool SoundPlayer::Heard(Ticket ticket) const {
  const std::scoped_lock lock(owner_->mutex);
  return owner_->HeardLocked(ticket);
}

bool SoundPlayer::DeviceOpen() const {
  std::unique_lock lock(owner_->mutex);
  owner_->changed.wait(lock, [this] { return owner_->setUp; });
  return owner_->deviceOpen;
}

std::string SoundPlayer::DriverName() const {
  std::unique_lock lock(owner_->mutex);
  owner_->changed.wait(lock, [this] { return owner_->setUp; });
  return owner_->driverName;
}

int SoundPlayer::Frequency() const {
  std::unique_lock lock(owner_->mutex);
  owner_->changed.wait(lock, [this] { return owner_->setUp; });
  return owner_->format.frequency;
}

int SoundPlayer::Channels() const {
  std::unique_lock lock(owner_->mutex);
  owner_->changed.wait(lock, [this] { return owner_->setUp; });
  return owner_->format.channels;
}

}  // namespace quarvent
