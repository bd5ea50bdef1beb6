// Catches Qt's fatal message about the display during start-up and ends with a plain one.
#include "app/display_check.h"

#include <pthread.h>
#include <time.h>
#include <QMessageLogger>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "l10n/translation.h"

namespace quarvent {
namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

// Only start-up runs while the guard is in place, on one thread.
std::vector<HeldMessage>* held = nullptr;

[[noreturn]] void FailForDisplay() {
  const std::string message = DisplayFailureMessage();
  std::fputs(message.c_str(), stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Qt's platform start-up failed; its own words (plugins, reinstalling) would
  // mislead, and its abort would look like a crash.
  if (type == QtFatalMsg) FailForDisplay();
  if (held != nullptr) {
    held->push_back({type, context.category != nullptr ? context.category : "", text});
  }
}

void AppendSetting(std::string& out, const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return;
  if (!out.empty()) out += " or ";
  out += std::string(name) + "=" + value;
}

}  // namespace

std::string DisplayFailureMessage() {
  using l10n::Tr;
  std::string named;
  AppendSetting(named, "DISPLAY");
  AppendSetting(named, "WAYLAND_DISPLAY");
  const QString orWord = Tr("Window", " oder ");
  QString settings = QString::fromLocal8Bit(named.c_str()).replace(QStringLiteral(" or "), orWord);
  QString problem;
  if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && *platform) {
    const QString setting = QStringLiteral("QT_QPA_PLATFORM=") + QString::fromLocal8Bit(platform);
    problem = named.empty()
                  ? Tr("Window", "die Anzeigeplattform %1 lässt sich nicht starten").arg(setting)
                  : Tr("Window", "die Anzeigeplattform %1 lässt sich mit %2 nicht starten")
                        .arg(setting, settings);
  } else if (!named.empty()) {
    problem = Tr("Window", "keine Anzeige antwortet unter %1").arg(settings);
  } else {
    problem = Tr("Window", "es wurde keine Anzeige gefunden");
  }
  const QString message =
      Tr("Window",
         "Quarvent kann sein Fenster nicht öffnen: %1.\nStarten Sie es aus einer Desktop-Sitzung, "
         "oder setzen Sie DISPLAY oder WAYLAND_DISPLAY auf eine laufende Anzeige.")
          .arg(problem);
  return message.toUtf8().toStdString() + "\n";
}

namespace {

// The CPU time a thread has used so far, through its CPU clock.
std::chrono::nanoseconds CpuTimeOf(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

struct DisplayOpeningGuard::Deadline {
  std::mutex mutex;
  std::condition_variable met;
  bool done = false;
};

DisplayOpeningGuard::DisplayOpeningGuard(std::chrono::milliseconds answerLimit)
    : deadline_(std::make_shared<Deadline>()) {
  held = new std::vector<HeldMessage>;
  previous_ = qInstallMessageHandler(HoldOrFail);
  // Connecting to the display waits for its answer without a time limit of its own.
  // The watcher is detached, not joined: a termination signal ends start-up at any moment with
  // _exit, also between the watcher's end and a join, where the finished thread would count as
  // leaked. It holds its own share of the deadline, and once `done` is set under the lock it
  // ends without touching anything else.
  //
  // What counts is the time the starting thread has waited without doing any work: a display
  // that never answers leaves it blocked, while a start that is only slow (a busy machine, a
  // sanitizer's build) keeps using the processor, however long it takes.
  clockid_t startingThread{};
  const bool watchable = pthread_getcpuclockid(pthread_self(), &startingThread) == 0;
  std::thread([deadline = deadline_, answerLimit, startingThread, watchable] {
    using Clock = std::chrono::steady_clock;
    constexpr auto kLook = std::chrono::milliseconds(100);
    std::unique_lock lock(deadline->mutex);
    std::chrono::nanoseconds worked = watchable ? CpuTimeOf(startingThread) : decltype(worked){};
    Clock::time_point idleSince = Clock::now();
    while (!deadline->met.wait_for(lock, kLook, [&] { return deadline->done; })) {
      const Clock::time_point now = Clock::now();
      if (watchable) {
        const std::chrono::nanoseconds workedNow = CpuTimeOf(startingThread);
        if (workedNow > worked) {
          worked = workedNow;
          idleSince = now;
          continue;
        }
      }
      if (now - idleSince >= answerLimit) {
        FailForDisplay();
        return;
      }
    }
  }).detach();
}

DisplayOpeningGuard::~DisplayOpeningGuard() { Done(); }

void DisplayOpeningGuard::Done() {
  if (done_) return;
  done_ = true;
  {
    const std::scoped_lock lock(deadline_->mutex);
    deadline_->done = true;
  }
  deadline_->met.notify_all();
  qInstallMessageHandler(previous_);
  std::vector<HeldMessage>* messages = held;
  held = nullptr;
  for (const HeldMessage& m : *messages) {
    const QMessageLogger logger(nullptr, 0, nullptr, m.category.c_str());
    const QByteArray text = m.text.toLocal8Bit();
    switch (m.type) {
      case QtDebugMsg:
        logger.debug("%s", text.constData());
        break;
      case QtInfoMsg:
        logger.info("%s", text.constData());
        break;
      case QtWarningMsg:
        logger.warning("%s", text.constData());
        break;
      default:
        logger.critical("%s", text.constData());
        break;
    }
  }
  delete messages;
}

}  // namespace quarvent
