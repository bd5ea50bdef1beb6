// Application-wide set-up: names, style, font substitutes and a clean end on signals.
#include "window/application.h"

#include <QApplication>
#include <QFont>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "assets/assets.h"
#include "window/form_texts.h"
#include "window/game_style.h"

namespace quarvent {
namespace {

int signalPipe[2] = {-1, -1};
bool terminationRequested = false;

// Only async-signal-safe work here: the event loop picks the byte up.
void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

void SetUpApplication(QApplication& app) {
  QApplication::setApplicationName(ui::kApplicationName);
  QApplication::setOrganizationDomain(QStringLiteral("example.org"));
  QApplication::setDesktopFileName(QStringLiteral("org.example.Quarvent"));
  QApplication::setWindowIcon(pictures::WindowIcon());
  app.setStyle(new GameStyle);
  // The window names the fonts it was designed with; these are their
  // metric-compatible (or closest) free counterparts.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

void QuitOnTerminationSignals() {
  if (signalPipe[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
    terminationRequested = true;
    // exit(), unlike quit(), also ends a message's own event loop, even one
    // opened before the main loop runs, and keeps later ones from starting.
    QApplication::exit(0);
  });
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool TerminationRequested() { return terminationRequested; }

}  // namespace quarvent
