// Form1's behaviour: start-up, the three timers, the reset button and the rules' requests.
#include "window/main_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTimer>

#include "devtools/map_tools.h"
#include "game/countdown.h"
#include "game/level.h"
#include "game/texts.h"
#include "window/board_view.h"
#include "window/form_texts.h"
#include "window/image_view.h"
#include "window/message_box.h"
#include "window/picture_box.h"
#include "window/sound_output.h"

namespace quarvent {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

TForm1::TForm1(SoundOutput& sounds, QWidget* parent) : TForm1(sounds, BuildLevel(), parent) {}

TForm1::TForm1(SoundOutput& sounds, const TMap& level, QWidget* parent)
    : QWidget(parent), sounds_(sounds) {
  CreateControls();
  FormCreate(level);
}

TForm1::~TForm1() = default;

// The opening message comes before the window appears; the timers already
// run, but key polling finds input off until the game has been set up.
void TForm1::FormCreate(const TMap& level) {
  ShowMessage(texts::kOpening);
  game_.NewGame(level);
  PaintBoard();
  // Input is on from here: an arrow pressed while the opening message was
  // open is taken at the first tick.
  Timer2->Wake();
}

void TForm1::PaintBoard() { PaintBox1->ShowBoard(State().LiveMap); }

void TForm1::Timer1Timer() { PaintBoard(); }

// Each arrow pressed since the last tick moves the player once, in the order
// down, right, up, left, each from where the previous move left the player.
// Every key is still taken, but once a move of this tick has won the game the
// later ones no longer move the player.
void TForm1::Timer2Timer() {
  if (!State().InputEnabled) {
    Timer2->Sleep();
    return;
  }
  MoveByArrowPresses(game_, [this](Arrow arrow) { return keys_.TakePress(arrow); });
  PaintBoard();
  // The board now shows every move; until the next press there is nothing to
  // do. A press made during this tick, after its key was checked, keeps the
  // timer awake for the next tick.
  if (!keys_.AnyPressed()) Timer2->Sleep();
}

void TForm1::Timer3Timer() { game_.CountdownTick(); }

// The digit pictures come from "0.bmp" ... "9.bmp" in the working directory.
// A file that cannot be loaded leaves the pictures as they were; when the tens
// picture fails, the units picture is not loaded either.
void TForm1::ShowCountdown(int seconds) {
  const auto files = CountdownDigitFiles(seconds);
  if (!Image1->LoadFromFile(QString::fromStdString(files[0]))) return;
  Image2->LoadFromFile(QString::fromStdString(files[1]));
}

// The board changes below show at the next key-polling tick, as moves do.
void TForm1::Image321Click() {
  game_.ResetDoors();
  Timer2->Wake();
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton button, QPoint position) {
  const auto cell = devtools::CellAtPixel(position.x(), position.y());
  if (!cell) return;
  std::string line;
  if (button == Qt::LeftButton) {
    line = devtools::ToggleWall(game_, *cell);
  } else if (button == Qt::RightButton) {
    line = devtools::ToggleClosedDoor(game_, *cell);
  } else {
    return;
  }
  Memo1->appendPlainText(QString::fromStdString(line));
  Timer2->Wake();
}

void TForm1::BitBtn3Click() {
  for (const std::string& line : devtools::ExportBoard(State())) {
    Memo1->appendPlainText(QString::fromStdString(line));
  }
}

void TForm1::SpeedButton1Click() {
  game_.CloseAllDoorsButOne();
  Timer2->Wake();
}

void TForm1::PlaySound(std::string_view fileName, SoundWait wait) { sounds_.Play(fileName, wait); }

void TForm1::StopSound(SoundWait wait) { sounds_.Stop(wait); }

void TForm1::closeEvent(QCloseEvent* event) {
  closed_ = true;
  QWidget::closeEvent(event);
}

void TForm1::ShowMessage(std::string_view text) {
  if (closed_) return;
  ShowModalMessage(this, ui::kApplicationName, FromUtf8(text));
}

void TForm1::Show(Shown part) {
  switch (part) {
    case Shown::ResetButton:
      Image321->show();
      break;
    case Shown::Key:
      Image322->show();
      break;
    case Shown::CountdownPanel:
      Panel2->show();
      break;
    case Shown::WinBanner:
      Image323->raise();
      Image323->show();
      break;
  }
}

void TForm1::EndProgram() { close(); }

void TForm1::SetTimerEnabled(GameTimer which, bool enabled) {
  if (which == GameTimer::KeyPolling) {
    Timer2->setEnabled(enabled);
    return;
  }
  QTimer* timer = Timer3;
  if (!enabled) {
    timer->stop();
  } else if (!timer->isActive()) {
    timer->start();
  }
}

}  // namespace quarvent
