// Form1's behaviour: input and time to the session, and what the session says to the controls.
#include "window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>

#include "devtools/map_tools.h"
#include "game/countdown.h"
#include "game/level.h"
#include "l10n/translation.h"
#include "session/session_texts.h"
#include "window/accessibility.h"
#include "window/board_view.h"
#include "window/form_texts.h"
#include "window/hint_mark.h"
#include "window/image_view.h"
#include "window/message_box.h"
#include "window/picture_box.h"
#include "window/polling_timer.h"
#include "window/window_scale.h"
#include "window/window_title.h"

namespace quarvent {
namespace {

// How often the window looks whether a sound the game holds for has been heard.
constexpr int kHeldSoundPollMs = 5;

QTimer* Timer(QObject* parent, int intervalMs, std::function<void()> tick) {
  auto* timer = new QTimer(parent);
  timer->setInterval(intervalMs);
  QObject::connect(timer, &QTimer::timeout, parent, std::move(tick));
  return timer;
}

}  // namespace

TForm1::TForm1(SoundOutput& sounds, QWidget* parent) : TForm1(sounds, BuiltInBuilding(), parent) {}

// Painting and key polling run from the window's creation on; the countdown
// waits for the escape phase. The opening message opens at once.
TForm1::TForm1(SoundOutput& sounds, Building first, QWidget* parent)
    : QWidget(parent),
      sounds_(sounds),
      keys_(*this,
            [this](const KeyAction& action, std::uint64_t stamp) { Pressed(action, stamp); }) {
  sinceCreation_.start();
  repaintTimer_ = Timer(this, 1000, [this] { RepaintTick(); });
  repaintTimer_->setObjectName("Timer1");
  repaintTimer_->start();
  keyPollingTimer_ = new PollingTimer(10, this);
  keyPollingTimer_->setObjectName("Timer2");
  connect(keyPollingTimer_, &PollingTimer::timeout, this, &TForm1::KeyPollingTick);
  // The countdown's seconds fall due on the window's clock; a coarse timer
  // would run them a twentieth of a second early or late.
  countdownTimer_ = Timer(this, 1000, [this] { CountdownTick(); });
  countdownTimer_->setObjectName("Timer3");
  countdownTimer_->setTimerType(Qt::PreciseTimer);
  markTimer_ = Timer(this, 0, [this] {
    session_.Tick(Now());
    Update();
  });
  markTimer_->setSingleShot(true);
  heldSoundTimer_ = Timer(this, kHeldSoundPollMs, [this] { WatchHeldSound(); });
  heldSoundTimer_->setTimerType(Qt::PreciseTimer);

  connect(controls_.board, &BoardView::pressed, this, &TForm1::BoardPressed);
  connect(controls_.doorButton, &QToolButton::clicked, this, [this] {
    session_.Edit(Move{Move::Kind::CloseAllDoorsButOne}, Now());
    Update();
  });
  connect(controls_.codeGenButton, &QPushButton::clicked, this, &TForm1::ExportBoard);
  connect(controls_.resetButton, &ImageView::clicked, this, [this] {
    if (!clicks_.ClickOnlyActivates()) Pressed(GameAction(GameKey::Reset), 0);
  });

  menu_ = new GameMenu(*this, GameMenu::Hooks{
                                  [this](const KeyAction& action) { Pressed(action, 0); },
                                  [this](Difficulty difficulty) {
                                    session_.ChooseDifficulty(difficulty, Now());
                                    Update();
                                  },
                                  [this] { return session_.CurrentDifficulty(); },
                                  [this] { return session_.CanUndo(); },
                                  [this] { return session_.CanRedo(); },
                                  [this](bool open) {
                                    session_.SetMenuOpen(open, Now());
                                    Update();
                                  },
                              });
  // The board's clicks are the map tools; the side panel's right click is the menu.
  hintNote_ = MakeHintNote(*this);
  controls_.sidePanel->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(controls_.sidePanel, &QWidget::customContextMenuRequested, this,
          [this](QPoint at) { OpenMenu(controls_.sidePanel->mapToGlobal(at)); });

  session_.Start(std::move(first), Now());
  Update();
}

void TForm1::SetLook(BoardLook look) { controls_.board->SetLook(look); }
BoardLook TForm1::Look() const { return controls_.board->Look(); }

// A game still going on when the program ends (a signal) is recorded as quit.
TForm1::~TForm1() { session_.Quit(Now()); }

void TForm1::ShowWhenReady() {
  showWhenReady_ = true;
  Update();
}

void TForm1::UseClock(std::function<std::int64_t()> clock) {
  clock_ = std::move(clock);
  Update();
}

std::int64_t TForm1::Now() const { return clock_ ? clock_() : sinceCreation_.elapsed(); }

void TForm1::SetScale(double scale) {
  controls_.SetScale(scale);
  ScaleOpenMessage();
  // A wider window may show the whole title, a narrower one only its short form.
  ShowTitle();
}

void TForm1::ScaleOpenMessage() {
  if (message_) ScaleDialog(*message_, controls_.scale);
}

// ---- What the session says ----

// A run that is over closes the window once (a closed one is hidden).
void TForm1::Update() {
  if (session_.Over()) {
    if (isVisible()) close();
    return;
  }
  controls_.board->ShowBoard(session_.State().LiveMap);
  std::vector<QPoint> mark;
  for (const MarkedCell cell : session_.Mark()) mark.emplace_back(cell.x, cell.y);
  const QPoint player(session_.State().PlayerX, session_.State().PlayerY);
  controls_.board->ShowMark(std::move(mark), player);
  if (const std::optional<std::int64_t> goes = session_.MarkGoesAtMs()) {
    markTimer_->start(int(std::max<std::int64_t>(0, *goes - Now())));
  }
  controls_.pauseCover->setVisible(session_.Paused());
  if (session_.Paused()) controls_.pauseCover->raise();
  ShowHintNote();
  ShowTitle();
  // Rescheduled only when the second's end moved (a tick, a pause, a message
  // read), not at every key-polling tick; the two clocks may round apart.
  if (const std::optional<std::int32_t> due = session_.MsToNextSecond(Now())) {
    if (!countdownTimer_->isActive() || std::abs(countdownTimer_->remainingTime() - *due) > 2) {
      countdownTimer_->start(*due);
    }
  } else {
    countdownTimer_->stop();
  }
  ShowPending();
  if (showWhenReady_ && session_.Waiting().kind == Pending::Kind::None) {
    showWhenReady_ = false;
    show();
  }
  keyPollingTimer_->Wake();
}

// Placed anew only when its text, the player or the scale changed; over the
// pause cover, so that H in the pause says why it gives no hint.
void TForm1::ShowHintNote() {
  const std::optional<Message>& note = session_.HintNote();
  const QString text =
      note ? QString::fromStdString(l10n::Rendered(*note, session_.HintNoteContext())) : QString();
  const QPoint player(session_.State().PlayerX, session_.State().PlayerY);
  if (text == hintNoteText_ && player == hintNotePlayer_ && controls_.scale == hintNoteScale_ &&
      (text.isEmpty() || !hintNote_->isHidden())) {
    // The pause cover, raised as the pause begins, stays below it.
    if (!text.isEmpty() && controls_.pauseCover->isVisible()) hintNote_->raise();
    return;
  }
  hintNoteText_ = text;
  hintNotePlayer_ = player;
  hintNoteScale_ = controls_.scale;
  quarvent::ShowHintNote(*hintNote_, text, controls_.board->geometry(), player, controls_.scale);
}

// Set only when it changes: the window manager redraws the title bar for each.
void TForm1::ShowTitle() {
  const GameState& state = session_.State();
  TitleParts parts{session_.CurrentBuilding().title, sounds_.Muted(), state.HintsUsed, state.Edited,
                   width()};
  if (parts == titleShown_) return;
  titleShown_ = std::move(parts);
  QStringList notes;
  for (const Message& note : session_.TitleNotes(sounds_.Muted())) {
    notes << QString::fromStdString(l10n::Rendered(note, session_texts::kContext));
  }
  setWindowTitle(
      WindowTitle(QString::fromStdString(session_.CurrentBuilding().title), notes, width()));
}

// A message or question opens once; a held sound starts once and is watched
// until it has been heard.
void TForm1::ShowPending() {
  const Pending& pending = session_.Waiting();
  if (pending.kind == Pending::Kind::Sound && !heldSound_) {
    heldSound_ = sounds_.Start(pending.sound);
    heldSoundTimer_->start();
  }
  const bool asks = pending.kind == Pending::Kind::Message ||
                    pending.kind == Pending::Kind::Question || pending.kind == Pending::Kind::Input;
  if (!asks || message_) return;
  QStringList lines;
  for (const Message& line : pending.lines) {
    lines << QString::fromStdString(l10n::Rendered(line, pending.context));
  }
  if (pending.kind == Pending::Kind::Input) {
    message_ = OpenTextInput(
        this, ui::kApplicationName, lines.join(QLatin1Char('\n')),
        [this](std::optional<QString> text) { Typed(std::move(text)); }, Scale());
    return;
  }
  message_ = OpenMessage(
      this, ui::kApplicationName, lines.join(QLatin1Char('\n')),
      pending.kind == Pending::Kind::Question, [this](bool yes) { Answered(yes); }, Scale());
}

// Once the message is answered the window takes the focus back, as window
// managers give it back to the window a message belonged to.
void TForm1::Answered(bool yes) {
  message_ = nullptr;
  session_.Answer(yes, Now());
  if (isVisible()) activateWindow();
  Update();
}

void TForm1::Typed(std::optional<QString> text) {
  message_ = nullptr;
  if (text) {
    session_.AnswerText(text->trimmed().toStdString(), Now());
  } else {
    session_.Answer(false, Now());
  }
  if (isVisible()) activateWindow();
  Update();
}

void TForm1::OpenMenu(QPoint globalPosition) {
  if (session_.Over()) return;
  menu_->Open(globalPosition);
}

void TForm1::WatchHeldSound() {
  if (!heldSound_ || !sounds_.Heard(*heldSound_)) return;
  heldSound_.reset();
  heldSoundTimer_->stop();
  session_.SoundEnded(Now());
  Update();
}

void TForm1::Show(Shown part) {
  switch (part) {
    case Shown::ResetButton:
      controls_.resetButton->show();
      break;
    case Shown::Key:
      controls_.key->show();
      break;
    case Shown::CountdownPanel:
      controls_.countdownPanel->show();
      break;
    case Shown::WinBanner:
      controls_.winBanner->raise();
      controls_.winBanner->show();
      break;
  }
}

// The digit pictures come from "0.bmp" ... "9.bmp" in the working directory.
// A file that cannot be loaded leaves the pictures as they were; when the tens
// picture fails, the units picture is not loaded either.
void TForm1::ShowCountdown(int seconds) {
  controls_.Countdown().Shows(seconds);
  const auto files = CountdownDigitFiles(seconds);
  if (!controls_.tensDigit->LoadFromFile(QString::fromStdString(files[0]))) return;
  controls_.unitsDigit->LoadFromFile(QString::fromStdString(files[1]));
}

void TForm1::ShowWinTime(const Message& line, const char* context) {
  controls_.winTime->setText(QString::fromStdString(l10n::Rendered(line, context)));
  controls_.winTime->raise();
  controls_.winTime->show();
}

// The title names the new building; everything shown in the last one hides
// again and the countdown's digits are the embedded ones, as when the window
// was made.
void TForm1::BuildingStarts() {
  ShowTitle();
  const std::initializer_list<QWidget*> shown = {controls_.resetButton, controls_.key,
                                                 controls_.countdownPanel, controls_.winBanner,
                                                 controls_.winTime};
  for (QWidget* part : shown) part->hide();
  controls_.ResetCountdownDigits();
  // The embedded digits show 60; another escape time shows its own from the start.
  const int seconds = session_.CurrentBuilding().escapeSeconds;
  controls_.Countdown().StartsAt(seconds);
  if (seconds != kCountdownSeconds) ShowCountdown(seconds);
}

// One line on standard error; the game goes on.
void TForm1::RecordsRead(const RecordsAnswer& answer) {
  session_.RecordsRead(answer, Now());
  Update();
}

void TForm1::RecordNotSaved(std::string_view path, std::string_view error) {
  const QString text =
      l10n::Tr("Window", "quarvent: Spiel nicht in die Statistik %1 geschrieben: %2")
          .arg(QString::fromUtf8(path.data(), qsizetype(path.size())),
               QString::fromUtf8(error.data(), qsizetype(error.size())));
  std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

// ---- Input and time ----

// An arrow counts from when the key went down, not from when a busy window got
// round to it, so that a window the system froze drops stale presses.
void TForm1::Pressed(const KeyAction& action, std::uint64_t stampMs) {
  switch (action.kind) {
    case KeyAction::Kind::Arrow:
      session_.PressArrow(action.arrow, eventClock_.MadeAt(stampMs, Now()), Now());
      break;
    case KeyAction::Kind::Game:
      session_.PressKey(action.game, Now());
      break;
    case KeyAction::Kind::Zoom:
      if (const std::optional<double> chosen = controls_.Zoom(action.zoom)) {
        ScaleOpenMessage();
        emit scaleChosen(*chosen);
      }
      return;
    case KeyAction::Kind::Close:
      EndGame();
      return;
    case KeyAction::Kind::Colors: {
      const BoardLook look = Look() == BoardLook::Safe ? BoardLook::Standard : BoardLook::Safe;
      SetLook(look);
      emit lookChosen(look);
      return;
    }
    case KeyAction::Kind::Menu:
      // From the keyboard the menu opens over the side panel, where a right click opens it.
      OpenMenu(controls_.sidePanel->mapToGlobal(QPoint(0, 0)));
      return;
  }
  Update();
}

// Once a second, an active window also looks for a gamepad plugged in; once
// one is there, key polling reads it at every tick.
void TForm1::RepaintTick() {
  controls_.board->ShowBoard(session_.State().LiveMap);
  if (isActiveWindow() && gamepads_.LookForPads()) keyPollingTimer_->Wake();
}

// A gamepad is read only while the window is active. Before the game and after
// its end the timer has nothing to do.
void TForm1::KeyPollingTick() {
  if (!session_.State().InputEnabled) {
    keyPollingTimer_->Sleep();
    return;
  }
  const bool readPads = isActiveWindow() && gamepads_.AnyAttached();
  if (readPads) ReadGamepads();
  session_.KeyPollingTick(Now());
  Update();
  // A press made during this tick, after its key was checked, keeps the timer
  // awake for the next tick, as does an attached gamepad.
  if (!session_.WantsKeyPolling(readPads && gamepads_.AnyAttached())) keyPollingTimer_->Sleep();
}

void TForm1::ReadGamepads() {
  const gamepad::Presses presses = gamepads_.Poll();
  for (int d = 0; d < gamepad::kDirectionCount; ++d) {
    if (presses.directions[d]) session_.PressArrow(kArrows[d], Now(), Now());
  }
  static_assert(kPadTable[0].key == GameKey::Reset && kPadTable[1].key == GameKey::Hint &&
                    kPadTable[2].key == GameKey::Pause &&
                    kPadTable[3].key == GameKey::NextBuilding &&
                    kPadTable[4].key == GameKey::Restart,
                "the pad's buttons in the table's order");
  const bool buttons[] = {presses.reset, presses.hint, presses.pause, presses.next,
                          presses.restart};
  for (std::size_t i = 0; i < kPadTable.size(); ++i) {
    if (buttons[i]) session_.PressKey(kPadTable[i].key, Now());
  }
}

void TForm1::CountdownTick() {
  session_.CountdownTimerFired(Now());
  Update();
}

// The developer's map tools: each edit and its code line in the log.
void TForm1::BoardPressed(Qt::MouseButton button, QPoint position) {
  if (clicks_.ClickOnlyActivates()) return;
  const auto cell = devtools::CellAtPixel(position.x(), position.y());
  if (!cell || (button != Qt::LeftButton && button != Qt::RightButton)) return;
  const devtools::CellEdit edit =
      button == Qt::LeftButton ? devtools::WallEdit(*cell) : devtools::ClosedDoorEdit(*cell);
  session_.Edit(edit.move, Now());
  controls_.editLog->appendPlainText(QString::fromStdString(edit.line));
  Update();
}

void TForm1::ExportBoard() {
  for (const std::string& line : devtools::ExportBoard(session_.State())) {
    controls_.editLog->appendPlainText(QString::fromStdString(line));
  }
}

// ---- The window itself ----

// An open message closes unanswered, so nothing that was to follow it runs.
void TForm1::EndGame() {
  if (message_) {
    message_->disconnect();
    message_->close();
  }
  showWhenReady_ = false;
  close();
}

void TForm1::closeEvent(QCloseEvent* event) {
  session_.Quit(Now());
  for (QTimer* timer : {repaintTimer_, countdownTimer_, markTimer_, heldSoundTimer_}) timer->stop();
  keyPollingTimer_->setEnabled(false);
  QWidget::closeEvent(event);
  emit closed();
}

// A window resized or maximised by the player, or by the window manager, shows
// the largest step that fits it; below 1.5 that is the game's own layout.
void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const double fitting = LargestScaleThatFits(size());
  if (fitting != controls_.scale) {
    controls_.ApplyScale(fitting);
    ScaleOpenMessage();
  } else {
    controls_.Arrange();
  }
  hintNoteScale_ = 0;  // placed anew where the board now is
  ShowHintNote();
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) {
    clicks_.ActivationChanged();
    if (isActiveWindow()) {
      // Whatever the pad held while the window was inactive counts only once let go.
      gamepads_.Forget();
      keyPollingTimer_->Wake();
    }
  } else if (event->type() == QEvent::WindowStateChange) {
    session_.SetMinimised((windowState() & Qt::WindowMinimized) != 0, Now());
    Update();
  }
}

}  // namespace quarvent
