// Form1's behaviour: start-up, the three timers, the reset button and the rules' requests.
#include "window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <cstdio>
#include <ctime>

#include "devtools/map_tools.h"
#include "game/countdown.h"
#include "game/level.h"
#include "game/texts.h"
#include "l10n/translation.h"
#include "records/game_record.h"
#include "records/records_file.h"
#include "records/records_text.h"
#include "records/summary.h"
#include "window/board_view.h"
#include "window/form_texts.h"
#include "window/image_view.h"
#include "window/message_box.h"
#include "window/picture_box.h"
#include "window/sound_output.h"

namespace quarvent {
namespace {

// A text of the rules, in the player's language. The rules' texts are
// literals, so each view ends in a terminating zero.
QString GameText(std::string_view text) {
  const std::string source(text);
  return l10n::Tr(kGameTextContext, source.c_str());
}

// Lines of the records' texts, in the player's language.
QString RecordsText(const Message& message) {
  return QString::fromStdString(l10n::Rendered(message, records::kRecordsTextContext));
}

// A press this soon after the window became active belongs to the click that
// made it active: window managers pass that click on before or after telling
// the window, as they please.
constexpr qint64 kActivatingClickMs = 300;

// How long a hint's mark stays over the board.
constexpr std::int64_t kHintShownMs = 2000;

}  // namespace

TForm1::TForm1(SoundOutput& sounds, QWidget* parent) : TForm1(sounds, BuildLevel(), parent) {}

TForm1::TForm1(SoundOutput& sounds, const TMap& level, QWidget* parent)
    : QWidget(parent), sounds_(sounds) {
  sinceCreation_.start();
  CreateControls();
  FormCreate(level);
}

// A game still going on when the program ends (a signal) is recorded as quit.
TForm1::~TForm1() { game_.Quit(); }

// The opening message comes before the window appears; the timers already
// run, but key polling finds input off until the game has been set up.
void TForm1::FormCreate(const TMap& level) {
  level_ = level;
  ShowMessage(texts::kOpening);
  game_.NewGame(level);
  PaintBoard();
  // Input is on from here: an arrow pressed while the opening message was
  // open is taken at the first tick.
  Timer2->Wake();
}

void TForm1::ShowBuildingInTitle(const QString& building) {
  setWindowTitle(ui::WindowTitle(building));
}

void TForm1::PlayChosenBuilding(const QString& title, std::string recordName) {
  ShowBuildingInTitle(title);
  recordName_ = std::move(recordName);
  game_.PlayAgainAfterGameOver(true);
}

void TForm1::UseNextBuildings(std::function<std::optional<PlayedBuilding>()> next) {
  nextBuilding_ = std::move(next);
}

void TForm1::KeepRecords(std::string path) { recordsPath_ = std::move(path); }

// Called from inside the rules (a key, the countdown's last tick): the new
// game starts once they have returned.
void TForm1::StartBuilding(bool fresh) {
  QTimer::singleShot(0, this, [this, fresh] {
    if (ending_ || closed_) return;
    if (fresh) {
      PlayNextBuilding();
    } else {
      PlayBuildingAgain();
    }
  });
}

void TForm1::PlayNextBuilding() {
  if (nextBuilding_) {
    if (std::optional<PlayedBuilding> next = nextBuilding_()) {
      level_ = std::move(next->level);
      PlayChosenBuilding(next->title, std::move(next->recordName));
    }
  }
  PlayBuildingAgain();
}

// Everything the rules showed is hidden again and the countdown's digits are
// the embedded ones, as when the window was made.
void TForm1::PlayBuildingAgain() {
  StopSound(SoundWait::Async);
  Image321->hide();
  Image322->hide();
  Panel2->hide();
  Image323->hide();
  WinTime->hide();
  PauseCover->hide();
  PaintBox1->ShowMark({});  // a hint's mark names cells of the building that ends
  if (hintTimer_ != nullptr) hintTimer_->stop();
  ResetCountdownDigits();
  ScheduleCountdown();
  PaintBoard();
  ShowMessage(texts::kOpening);
  if (ending_ || closed_) return;
  game_.NewGame(level_);
  PaintBoard();
  Timer2->setEnabled(true);
  Timer2->Wake();
}

bool TForm1::AskYesNo(std::string_view question) {
  if (ending_ || closed_) return false;
  const bool yes = AskModalQuestion(this, ui::kApplicationName, GameText(question));
  if (isVisible() && !ending_) activateWindow();
  return yes;
}

// The record goes on at once, one line; a file that cannot be written costs
// one line on standard error, never the game. After a win the time shows under
// the banner, compared with the best before this game.
void TForm1::GameEnded(Outcome outcome) {
  const std::int64_t tenths = (game_.PlayedMs() + 99) / 100;
  std::optional<std::int64_t> previousBest;
  if (!recordsPath_.empty()) {
    if (outcome == Outcome::Won) {
      const records::FileText file = records::ReadRecordsFile(recordsPath_);
      previousBest = records::Summarize(file.text, recordName_).bestTenths;
    }
    const std::string line = records::GameRecordLine(game_, recordName_, std::time(nullptr));
    if (const std::optional<std::string> error = records::AppendLine(recordsPath_, line)) {
      const QString text =
          l10n::Tr("Window", "quarvent: Spielstand nicht gespeichert in %1: %2")
              .arg(QString::fromStdString(recordsPath_), QString::fromStdString(*error));
      std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    }
  }
  if (outcome != Outcome::Won || closed_) return;
  WinTime->setText(
      RecordsText(records::WinTimeMessage(tenths, previousBest, !recordsPath_.empty())));
  WinTime->raise();
  WinTime->show();
}

// Read only when asked for, so that the start never waits for the file.
void TForm1::ShowRecords() {
  if (ending_ || closed_) return;
  if (recordsPath_.empty()) {
    ShowOwnMessage(RecordsText(records::RecordsOffMessage()));
    return;
  }
  const records::FileText file = records::ReadRecordsFile(recordsPath_);
  const records::Summary summary = records::Summarize(file.text, recordName_);
  QStringList lines;
  for (const Message& line : records::RecordsMessage(summary, file.error)) {
    lines << RecordsText(line);
  }
  ShowOwnMessage(lines.join(QLatin1Char('\n')));
}

void TForm1::PaintBoard() { PaintBox1->ShowBoard(State().LiveMap); }

// Once a second, an active window also looks for a gamepad plugged in; once
// one is there, key polling reads it at every tick.
void TForm1::Timer1Timer() {
  PaintBoard();
  if (isActiveWindow() && gamepads_.LookForPads()) Timer2->Wake();
}

// The rules move the player for the presses since the last tick; a gamepad is
// read here too, only while the window is active. Before the game and after
// its end the timer has nothing to do.
void TForm1::Timer2Timer() {
  if (!State().InputEnabled) {
    Timer2->Sleep();
    return;
  }
  const bool readPads = isActiveWindow() && gamepads_.AnyAttached();
  if (readPads) ReadGamepads();
  game_.KeyPollingTick();
  PaintBoard();
  // The board now shows every move. A press made during this tick, after its
  // key was checked, keeps the timer awake for the next tick, as does an
  // attached gamepad.
  if (!game_.WantsKeyPolling(readPads && gamepads_.AnyAttached())) Timer2->Sleep();
}

void TForm1::ReadGamepads() {
  const gamepad::Presses presses = gamepads_.Poll();
  for (int d = 0; d < gamepad::kDirectionCount; ++d) {
    if (presses.directions[d]) game_.PressArrow(kArrows[d]);
  }
  if (presses.reset) game_.Press(GameKey::Reset);
  if (presses.pause) game_.Press(GameKey::Pause);
  if (presses.next) game_.Press(GameKey::NextBuilding);
  if (presses.hint) game_.Press(GameKey::Hint);
}

// The press counts from when the key went down, not from when a busy window
// got round to it, so that a window the system froze drops stale presses.
void TForm1::ArrowPressed(Arrow arrow, std::uint64_t stampMs) {
  game_.PressArrow(arrow, eventClock_.MadeAt(stampMs, ElapsedMs()));
  Timer2->Wake();
}

void TForm1::Timer3Timer() {
  game_.CountdownTimerFired();
  ScheduleCountdown();
}

void TForm1::ScheduleCountdown() {
  const std::optional<std::int32_t> due = game_.MsToNextSecond();
  if (!due) {
    Timer3->stop();
  } else {
    Timer3->start(*due);
  }
}

void TForm1::UseClock(std::function<std::int64_t()> clock) {
  clock_ = std::move(clock);
  ScheduleCountdown();
}

std::int64_t TForm1::ElapsedMs() const { return clock_ ? clock_() : sinceCreation_.elapsed(); }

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
  if (ClickOnlyActivates()) return;
  if (game_.PressReset()) Timer2->Wake();
}

bool TForm1::ClickOnlyActivates() {
  const bool justActivated = sinceActivation_.isValid() && !clickSinceActivation_ &&
                             sinceActivation_.elapsed() < kActivatingClickMs;
  clickSinceActivation_ = true;
  const bool inactive = !isActiveWindow() && lostToOutside_;
  if (!inactive && !justActivated) return false;
  activateWindow();
  raise();
  return true;
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton button, QPoint position) {
  if (ClickOnlyActivates()) return;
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

// The board shows what the key changed at the next key-polling tick.
void TForm1::GameKeyPressed(GameKey key) {
  game_.Press(key);
  Timer2->Wake();
}

QString TForm1::ControlsText() { return GameText(texts::kControls); }

void TForm1::SwitchSound() { sounds_.SetMuted(!sounds_.Muted()); }

// Messages still open are closed, and no later one opens: whatever the rules
// were doing when the message opened ends at once, and so does the game.
void TForm1::EndGame() {
  ending_ = true;
  if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  close();
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) {
    if (!isActiveWindow()) {
      // A message of the game's own takes the focus and gives it back by itself.
      const QWidget* now = QApplication::activeWindow();
      lostToOutside_ = now == nullptr || now->parentWidget() != this;
    } else {
      if (lostToOutside_) {
        sinceActivation_.start();
        clickSinceActivation_ = false;
      }
      lostToOutside_ = false;
      // Whatever the pad held while the window was inactive counts only once let go.
      gamepads_.Forget();
      Timer2->Wake();
    }
  } else if (event->type() == QEvent::WindowStateChange) {
    if (windowState() & Qt::WindowMinimized) {
      game_.Pause(PauseCause::Minimised);
    } else {
      game_.Resume(PauseCause::Minimised);
      Timer2->Wake();
    }
  }
}

void TForm1::PlaySound(std::string_view fileName, SoundWait wait) { sounds_.Play(fileName, wait); }

void TForm1::StopSound(SoundWait wait) { sounds_.Stop(wait); }

void TForm1::closeEvent(QCloseEvent* event) {
  game_.Quit();
  closed_ = true;
  QWidget::closeEvent(event);
}

void TForm1::ShowMessage(std::string_view text) {
  if (ending_ || closed_) return;
  ShowOwnMessage(GameText(text));
}

// Once the message is answered the window takes the focus back, as window
// managers give it back to the window a message belonged to.
void TForm1::ShowOwnMessage(const QString& text) {
  ShowModalMessage(this, ui::kApplicationName, text);
  if (isVisible() && !ending_) activateWindow();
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

void TForm1::HoldTimer(GameTimer which, bool) {
  if (which == GameTimer::Countdown) ScheduleCountdown();
}

// The mark stays for two seconds of the window's clock, the board below it
// unchanged.
void TForm1::ShowHint(std::span<const MarkedCell> cells) {
  std::vector<QPoint> marked;
  for (const MarkedCell cell : cells) marked.emplace_back(cell.x, cell.y);
  PaintBox1->ShowMark(std::move(marked));
  hintShownUntil_ = ElapsedMs() + kHintShownMs;
  if (hintTimer_ == nullptr) {
    hintTimer_ = new QTimer(this);
    hintTimer_->setSingleShot(true);
    connect(hintTimer_, &QTimer::timeout, this, &TForm1::HideHintWhenDue);
  }
  hintTimer_->start(int(kHintShownMs));
}

void TForm1::HideHintWhenDue() {
  const std::int64_t left = hintShownUntil_ - ElapsedMs();
  if (left > 0) {
    hintTimer_->start(int(left));
    return;
  }
  PaintBox1->ShowMark({});
}

void TForm1::ShowPaused(bool paused) {
  PauseCover->setVisible(paused);
  if (paused) PauseCover->raise();
}

void TForm1::SetTimerEnabled(GameTimer which, bool enabled) {
  if (which == GameTimer::KeyPolling) {
    Timer2->setEnabled(enabled);
    return;
  }
  ScheduleCountdown();
}

}  // namespace quarvent
