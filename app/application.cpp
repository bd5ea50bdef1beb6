// Application-wide set-up: names, style, font substitutes and a clean end on signals.
#include "app/application.h"

#include <fcntl.h>
#include <semaphore.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "assets/assets.h"
#include "audio/wait_interruption.h"
#include "l10n/translation.h"
#include "window/form_texts.h"
#include "window/game_style.h"

namespace quarvent {
namespace {

// After a termination signal the program has this long to end by itself.
constexpr std::chrono::milliseconds kGraceAfterSignal{600};

// The handler runs on whichever thread the signal lands on, not only the one that
// set these flags: so they are lock-free atomics, not volatile sig_atomic_t, which
// orders nothing between threads.
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler reads these flags");
int signalPipe[2] = {-1, -1};
std::atomic<bool> signalled{false};
// Set once the event loop watches the pipe; before that nothing is running that a
// signal should let finish.
std::atomic<bool> loopWatching{false};
sem_t deadlineStart;
std::atomic<bool> deadlineArmed{false};
std::atomic<bool> runEnded{false};

// Only async-signal-safe work here. Before the event loop watches, start-up has
// nothing to save or close: the program ends at once, with status 0. After, a
// sound being waited for stops at once; the event loop picks the byte up and
// ends; and if the program is stuck where no event loop runs, the deadline thread
// ends it.
void OnTerminationSignal(int) {
  const int savedErrno = errno;
  signalled = true;
  if (!loopWatching) ::_exit(0);
  InterruptSoundWaits();
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  if (deadlineArmed) ::sem_post(&deadlineStart);
  errno = savedErrno;
}

// Makes sure the program is gone, with status 0, soon after a termination signal,
// even when it is stuck where no event loop runs.
void ArmDeadline() {
  if (deadlineArmed || ::sem_init(&deadlineStart, 0, 0) != 0) return;
  std::thread([] {
    while (::sem_wait(&deadlineStart) != 0) {
      if (errno != EINTR) return;
    }
    std::this_thread::sleep_for(kGraceAfterSignal);
    // The run is over and everything in it closed and saved: what is left is the
    // program's own end (a sanitizer's leak check among it), not to be cut short.
    if (runEnded) return;
    // Still running: something blocks the way out (an audio device that does
    // not let go, a file system that hangs). Nothing is saved, so end here.
    std::_Exit(0);
  }).detach();
  deadlineArmed = true;
}

void InstallHandlers() {
  if (signalPipe[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  // A burst of signals that fills the socket must not block the handler.
  ::fcntl(signalPipe[1], F_SETFL, ::fcntl(signalPipe[1], F_GETFL) | O_NONBLOCK);
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // SIGHUP too: a terminal closing under the game ends it as SIGTERM does, with
  // the game in progress recorded, not killed by the signal's default.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace

void SetUpApplication(QApplication& app) {
  QApplication::setApplicationName(ui::kApplicationName);
  QApplication::setOrganizationDomain(QStringLiteral("example.org"));
  // The desktop entry, the metainfo and the icons are named after the same id.
  QApplication::setDesktopFileName(QStringLiteral(QUARVENT_APP_ID));
  QApplication::setWindowIcon(pictures::WindowIcon());
  l10n::InstallTranslator(app);
  UseGameLook(app);
}

EndOfRun::~EndOfRun() { runEnded = true; }

void EndOnTerminationSignals() {
  ArmDeadline();
  InstallHandlers();
}

void QuitOnTerminationSignals() {
  InstallHandlers();
  if (signalPipe[0] < 0 || loopWatching) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
    // exit(), unlike quit(), also ends a message's own event loop, even one
    // opened before the main loop runs, and keeps later ones from starting.
    QApplication::exit(0);
  });
  loopWatching = true;
}

bool TerminationRequested() { return signalled; }

}  // namespace quarvent
