// Hands the window's sounds to the audio device's owner; holds the game, not the window, for a
// synchronous one.
#include "app/device_sound_output.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace quarvent {
namespace {

// How often a held game looks whether its sound has been heard.
constexpr int kHoldPollMs = 5;

// While the game is held, clicks and keys reach no control of the window. The
// shortcuts that close it still work: Qt matches them before the key press is
// delivered, and their override query passes here.
class InputHold : public QObject {
 public:
  InputHold() { qApp->installEventFilter(this); }
  ~InputHold() override { qApp->removeEventFilter(this); }
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

DeviceSoundOutput::DeviceSoundOutput(SoundDevice device, std::chrono::milliseconds quietTime)
    : quietTime_(quietTime) {
  if (device == SoundDevice::Open) {
    device_ = std::make_unique<SoundPlayer>(SoundDevice::Open, quietTime_);
  } else {
    SoundOutput::SetMuted(true);
  }
}

void DeviceSoundOutput::Play(std::string_view fileName, SoundWait wait) {
  SoundPlayer& player = Player();
  if (wait == SoundWait::Async) {
    player.Play(fileName, PlayWait::Async);
    return;
  }
  const SoundPlayer::Ticket ticket = player.Start(fileName);
  if (player.Heard(ticket)) return;
  // QApplication::exit, which closing the last window, a quit signal and a lost
  // display all end in, ends this loop too and keeps later ones from starting.
  const InputHold hold;
  QEventLoop loop;
  QTimer poll;
  poll.setTimerType(Qt::PreciseTimer);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (player.Heard(ticket)) loop.quit();
  });
  poll.start(kHoldPollMs);
  loop.exec();
}

void DeviceSoundOutput::Stop(SoundWait) { Player().Stop(PlayWait::Async); }

// Switching the sound off cuts off what plays; switching it on the first time
// (after --mute) opens the device.
void DeviceSoundOutput::SetMuted(bool muted) {
  if (muted == Muted()) return;
  Player().Stop(PlayWait::Async);
  if (!muted && !device_) device_ = std::make_unique<SoundPlayer>(SoundDevice::Open, quietTime_);
  SoundOutput::SetMuted(muted);
}

}  // namespace quarvent
