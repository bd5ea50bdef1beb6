// Form1: the game's one window, its controls, timers and event handlers.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "game/rules.h"
#include "gamepad/gamepads.h"
#include "window/arrow_keys.h"
#include "window/close_box_watch.h"
#include "window/event_clock.h"
#include "window/game_keys.h"
#include "window/polling_timer.h"
#include "window/zoom_keys.h"

class QGroupBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace quarvent {

class BoardView;
class ImageView;
class PictureBox;
class SoundOutput;

// A building to play: its level, its name in the title (empty for the
// built-in one) and in the records (builtin, random:N or sha256:HEX).
struct PlayedBuilding {
  TMap level;
  QString title;
  std::string recordName = "builtin";
};

// The main window. It owns the game and every control, shows what the rules
// ask for and hands them timer ticks, key presses and clicks; the rules decide
// what each one does. Creating it shows the opening message and starts the game.
class TForm1 : public QWidget, private Presentation {
  Q_OBJECT

 public:
  explicit TForm1(SoundOutput& sounds, QWidget* parent = nullptr);
  // The same window playing `level` instead of the built-in building.
  TForm1(SoundOutput& sounds, const TMap& level, QWidget* parent = nullptr);
  ~TForm1() override;

  // The game and its state (LiveMap, PlayerX, EscapePhase, Countdown ...).
  Game& GameRules() { return game_; }
  const GameState& State() const { return game_.State(); }

  // Event handlers. The window's timers, controls and keys call them; they are
  // public so that tests can call them as those would.
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void Image321Click();
  void PaintBox1MouseDown(Qt::MouseButton button, QPoint position);
  void BitBtn3Click();
  void SpeedButton1Click();
  // R, P, M, F1 and H, and the gamepad's buttons that stand for R, P and H.
  void GameKeyPressed(GameKey key);
  // An arrow key, with its event's timestamp (0: none, made now).
  void ArrowPressed(Arrow arrow, std::uint64_t stampMs = 0);
  // Ends the game as the close box does, also while a message is open.
  void EndGame();
  // True once the game has been ended, e.g. during the opening message.
  bool Ending() const { return ending_; }

  // The gamepads the window reads while it is active.
  gamepad::Gamepads& Gamepads() { return gamepads_; }

  // The clock the rules keep the game's time from: milliseconds since the
  // window was made, by default. Tests put a clock of their own in its place.
  void UseClock(std::function<std::int64_t()> clock);

  // The title names the building after the game's caption ("Gebäude 7",
  // "my.txt"), in the player's language.
  void ShowBuildingInTitle(const QString& building);

  // A building the player chose (--random, --level): named in the title and
  // the records, and played again after the game-over message.
  void PlayChosenBuilding(const QString& title, std::string recordName);
  // Where the next building (N) comes from; without a source N plays the same
  // building again.
  void UseNextBuildings(std::function<std::optional<PlayedBuilding>()> next);
  // Keeps the record of every game in the file at `path` (see records/); off
  // until this is called, and with an empty path.
  void KeepRecords(std::string path);

  // Draws the whole live board.
  void PaintBoard();

  // The scale of the whole content: board, pictures, digits, panel and texts (1 to 4 in
  // half steps; 1 is the game's own 488 x 500 window). A window that is neither
  // maximised nor full screen takes the content's size. Resizing the window picks the
  // largest step that fits it.
  void SetScale(double scale);
  double Scale() const { return scale_; }
  // What Ctrl+Plus, Ctrl+Minus and Ctrl+0 do: a step larger (if the window still fits
  // the screen then), a step smaller, or back to 1. A change is reported by scaleChosen.
  void ZoomKeyPressed(Zoom zoom);

 signals:
  // The player chose `scale` with the keys.
  void scaleChosen(double scale);

 public:
  // The controls, named as in the form's layout.
  BoardView* PaintBox1 = nullptr;
  QFrame* Panel1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  ImageView* Image321 = nullptr;
  ImageView* Image322 = nullptr;
  QFrame* Panel2 = nullptr;
  PictureBox* Image1 = nullptr;
  PictureBox* Image2 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  ImageView* Image323 = nullptr;
  QTimer* Timer1 = nullptr;
  PollingTimer* Timer2 = nullptr;
  QTimer* Timer3 = nullptr;
  // Covers the board while the game is paused.
  QLabel* PauseCover = nullptr;
  // Under the win banner: the game's time and whether it is the building's best.
  QLabel* WinTime = nullptr;

  // The controls as F1 shows them.
  static QString ControlsText();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void ArrangeControls();
  // Sets the fonts and the look of the controls for `scale`, then places them.
  void ApplyScale(double scale);
  // The client area the window could take: the screen's free area less the window's
  // frame, or the window itself while maximised or full screen.
  QSize RoomForContent() const;
  void FormCreate(const TMap& level);
  // A click on the window while another program's window is active only brings
  // it to the front; so does one that comes right after the window became
  // active that way, which is that click seen late.
  bool ClickOnlyActivates();
  void ReadGamepads();
  void ShowOwnMessage(const QString& text);
  // A new game of the building in level_: the window as it was at the start,
  // the opening message, the new game.
  void PlayBuildingAgain();
  // The countdown shows the embedded "6" and "0" again.
  void ResetCountdownDigits();
  void PlayNextBuilding();
  // Timer3 runs exactly while the countdown does, and fires when its next second falls due.
  void ScheduleCountdown();

  // Presentation: what the rules ask the window to do.
  void PlaySound(std::string_view fileName, SoundWait wait) override;
  void StopSound(SoundWait wait) override;
  void ShowMessage(std::string_view text) override;
  void Show(Shown part) override;
  void SetTimerEnabled(GameTimer timer, bool enabled) override;
  void ShowCountdown(int seconds) override;
  void EndProgram() override;
  void HoldTimer(GameTimer timer, bool held) override;
  void ShowPaused(bool paused) override;
  void SwitchSound() override;
  void ShowHint(std::span<const MarkedCell> cells) override;
  // Takes the hint's mark away once its time on the window's clock is up.
  void HideHintWhenDue();
  std::int64_t ElapsedMs() const override;
  bool AskYesNo(std::string_view question) override;
  void GameEnded(Outcome outcome) override;
  void StartBuilding(bool fresh) override;
  void ShowRecords() override;

  SoundOutput& sounds_;
  // Closed by the player: what the rules still ask for on their way out (a
  // message after a sound that was being waited for) no longer shows.
  bool closed_ = false;
  QElapsedTimer sinceCreation_;
  std::function<std::int64_t()> clock_;
  Game game_{*this};
  EventClock eventClock_;
  ArrowKeys arrowKeys_{
      [this](Arrow arrow, std::uint64_t stampMs) { ArrowPressed(arrow, stampMs); }};
  GameKeys gameKeys_{*this};
  CloseBoxWatch closeBox_{*this, [this] { EndGame(); }};
  gamepad::Gamepads gamepads_;
  bool ending_ = false;
  double scale_ = 1.0;
  QElapsedTimer sinceActivation_;
  bool clickSinceActivation_ = false;
  bool lostToOutside_ = false;  // inactive since another program's window took the focus
  // The building being played, and where the next one comes from.
  TMap level_;
  std::string recordName_ = "builtin";
  std::function<std::optional<PlayedBuilding>()> nextBuilding_;
  std::string recordsPath_;  // empty: no records
  std::int64_t hintShownUntil_ = 0;
  QTimer* hintTimer_ = nullptr;
};

}  // namespace quarvent
