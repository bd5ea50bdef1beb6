// Form1: the game's one window. A view of the session: it shows what the session says and
// hands it the player's input and the time.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "gamepad/gamepads.h"
#include "session/session.h"
#include "window/activation_clicks.h"
#include "window/board_colors.h"
#include "window/close_box_watch.h"
#include "window/event_clock.h"
#include "window/form_controls.h"
#include "window/game_menu.h"
#include "window/key_input.h"
#include "window/sound_output.h"

class QDialog;
class QLabel;
class QTimer;

namespace quarvent {

class PollingTimer;

// The main window. It owns the session and every control; keys, clicks, the
// gamepad and its timers go to the session with the time on the window's clock,
// and after each call it shows what the session then says: the board, the
// shown parts, the pause, the hint's mark, a pending message (answered back to
// the session) or sound (reported back once heard). Made, it shows the opening
// message of `first`; the window itself appears with ShowWhenReady.
class TForm1 : public QWidget, private SessionView {
  Q_OBJECT

 public:
  TForm1(SoundOutput& sounds, Building first, QWidget* parent = nullptr);
  // The built-in building.
  explicit TForm1(SoundOutput& sounds, QWidget* parent = nullptr);
  ~TForm1() override;

  // The session, for set-up (hints, records, next buildings) and for checks.
  Session& GameSession() { return session_; }
  // The menu of every command, for checks.
  GameMenu& CommandMenu() { return *menu_; }
  // Shows the window once the first opening message has been read (at once if
  // it has been): at the start the message comes before the window.
  void ShowWhenReady();
  // The clock the session is fed from: milliseconds since the window was made,
  // by default. Tests put a clock of their own in its place.
  void UseClock(std::function<std::int64_t()> clock);
  // The gamepads the window reads while it is active.
  gamepad::Gamepads& Gamepads() { return gamepads_; }

  // The scale of the whole content (1 to 4 in half steps; 1 is the game's own
  // 488 x 500 window). A window that is neither maximised nor full screen takes
  // the content's size; resizing the window picks the largest step that fits it.
  // An open message grows or shrinks with it.
  void SetScale(double scale);
  double Scale() const { return controls_.scale; }
  // The board's look (C switches it): the standard colours or the colour-blind safe look.
  void SetLook(BoardLook look);
  BoardLook Look() const;

  // Ends the game as the close box does, also while a message is open.
  void EndGame();

  // Hands the session what was made of the records it asked for (its
  // RecordsReader calls this on the window's thread) and shows what follows.
  void RecordsRead(const RecordsAnswer& answer);

  // The window's three timers call these (Timer1, Timer2, Timer3): the
  // once-a-second repaint and gamepad search, the key-polling tick, and the
  // countdown's second falling due.
  void RepaintTick();
  void KeyPollingTick();
  void CountdownTick();

 signals:
  // The player chose `scale` with the zoom keys.
  void scaleChosen(double scale);
  // The player switched the board's look with C or the menu.
  void lookChosen(BoardLook look);
  // The player chose the difficulty of the next buildings in the menu.
  void difficultyChosen(Difficulty difficulty);
  // The window has closed: the game is over, also when the window never
  // appeared (closed during the first opening message).
  void closed();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // SessionView: the moments the session tells, in order.
  void PlaySound(std::string_view fileName) override { sounds_.Play(fileName); }
  void StopSound() override { sounds_.Stop(); }
  void Show(Shown part) override;
  void ShowCountdown(int seconds) override;
  void ShowWinTime(const Message& line, const char* context) override;
  void SwitchSound() override { sounds_.SetMuted(!sounds_.Muted()); }
  void BuildingStarts() override;
  void DifficultyChosen(Difficulty difficulty) override { emit difficultyChosen(difficulty); }
  void RecordNotSaved(std::string_view path, std::string_view error) override;

  std::int64_t Now() const;
  // An open message, question or input at the window's scale.
  void ScaleOpenMessage();
  // Shows what the session says now; called after every call into it.
  void Update();
  void ShowPending();
  // The hint's text beside the player, where the board is now drawn.
  void ShowHintNote();
  // The building's title and what the game adds to it: the sound off, the
  // hints used, an edited board.
  void ShowTitle();
  void Answered(bool yes);
  void Typed(std::optional<QString> text);
  void OpenMenu(QPoint globalPosition);
  void WatchHeldSound();
  void Pressed(const KeyAction& action, std::uint64_t stampMs);
  void ReadGamepads();
  void BoardPressed(Qt::MouseButton button, QPoint position);
  void ExportBoard();

  SoundOutput& sounds_;
  Session session_{*this};
  FormControls controls_{*this};
  QElapsedTimer sinceCreation_;
  std::function<std::int64_t()> clock_;
  EventClock eventClock_;
  KeyInput keys_;
  CloseBoxWatch closeBox_{*this, [this] { EndGame(); }};
  gamepad::Gamepads gamepads_;
  QTimer* repaintTimer_ = nullptr;           // Timer1
  PollingTimer* keyPollingTimer_ = nullptr;  // Timer2
  QTimer* countdownTimer_ = nullptr;         // Timer3
  QTimer* markTimer_ = nullptr;              // takes the hint's mark away
  QTimer* heldSoundTimer_ = nullptr;         // looks whether a held sound has been heard
  QPointer<QDialog> message_;                // the pending message, question or input, while shown
  std::optional<SoundOutput::Ticket> heldSound_;
  bool showWhenReady_ = false;
  ActivationClicks clicks_{*this};
  GameMenu* menu_ = nullptr;
  QLabel* hintNote_ = nullptr;  // the hint's text beside the board
  QString hintNoteText_;        // as last shown, so an idle tick places nothing
  QPoint hintNotePlayer_;
  double hintNoteScale_ = 0;
  // What the title was last made of.
  struct TitleParts {
    std::string building;
    bool muted = false;
    std::int32_t hints = 0;
    bool edited = false;
    int width = 0;
    bool operator==(const TitleParts&) const = default;
  };
  std::optional<TitleParts> titleShown_;
};

}  // namespace quarvent
