// The game state and the rules that change it: moves, doors, escape, reset, keys and time.
#pragma once

#include <cstdint>
#include <optional>

#include "game/arrow.h"
#include "game/arrow_presses.h"
#include "game/board.h"
#include "game/game_key.h"
#include "game/hint_finder.h"
#include "game/outcome.h"
#include "game/presentation.h"

namespace quarvent {

// Where the player starts, in the corridor below the trigger row.
inline constexpr int kStartX = 16;
inline constexpr int kStartY = 46;
// The level-door row: row 35, columns 14..19, the trigger cells of the level.
inline constexpr int kLevelDoorRow = 35;
inline constexpr int kLevelDoorFirstColumn = 14;
inline constexpr int kLevelDoorLastColumn = 19;
inline constexpr std::int32_t kCountdownSeconds = 60;
inline constexpr std::int32_t kCountdownSecondMs = 1000;

// The whole state of the one game that a run plays. Before the new game all of
// it is zero: both boards are floor and input is off.
struct GameState {
  TMap LiveMap;      // the board as played and painted
  TMap TemplateMap;  // the level; never changes after the new game
  std::int32_t PlayerX = 0;
  std::int32_t PlayerY = 0;
  bool EscapePhase = false;  // true from the closing of the last door on
  std::int32_t Countdown = 0;
  bool InputEnabled = false;      // the arrow keys move the player only while true
  bool ResetButtonShown = false;  // from the first trap on
  std::uint8_t PauseCauses = 0;   // a PauseCause bit for each reason the game stands still
  bool CountdownRunning = false;  // from the escape message's answer to the win or time-up
  // While the countdown runs: the milliseconds of the current second that were
  // still to go when it last started running or was paused.
  std::int32_t CountdownMsLeft = kCountdownSecondMs;

  // What the game's record keeps. The times are on the window's clock.
  std::optional<std::int64_t> FirstMoveMs;  // the first step the player took
  std::int64_t PausedMs = 0;                // paused since the first step
  std::int64_t EndMs = 0;                   // when the game ended
  std::optional<Outcome> Ended;             // how the game ended, once it has
  std::int32_t HintsUsed = 0;               // hints asked for
  std::int32_t ResetsUsed = 0;              // presses of the reset button
};

// Why the game stands still. It goes on once every cause has gone.
enum class PauseCause : std::uint8_t {
  Player = 1,     // the pause key
  Minimised = 2,  // the window is minimised
  Help = 4,       // the controls are shown
  Asked = 8,      // the player reads the records or answers a question
};

// The rules of the game. They change the state and tell the window what to show
// and play through the Presentation. Their time is the window's clock, which
// the Presentation hands them; they never read the system's.
class Game {
 public:
  explicit Game(Presentation& presentation) : presentation_(presentation) {}

  GameState& State() { return state_; }
  const GameState& State() const { return state_; }

  // Builds the built-in level and places the player at the start.
  void NewGame();
  // The same with another building as the level.
  void NewGame(const TMap& level);

  // Moves the player towards (tx, ty), normally the cell next to them, and
  // carries out all that follows: the win, the step, the trap, the closing of a
  // door walked through and the slide across door and trigger cells.
  void MovePlayer(int tx, int ty);

  // Closes the door whose cell (x, y) the player has just left; closing the
  // last open door starts the escape phase.
  void CloseDoorsAround(int x, int y);
  bool NoOpenDoorLeft() const;

  // The reset button: every closed door opens again. The level door, the
  // escape phase and the countdown stay as they are.
  void ResetDoors();

  // The reset key or the gamepad's reset button: presses the reset button as
  // a click does, while it is shown and the game is not paused. Returns
  // whether it was pressed.
  bool PressReset();

  // A pause freezes the game: the countdown stands still, arrow presses are
  // dropped and the board is covered. The game can be paused whenever the
  // player can move, and not while one of the rules' messages is open.
  bool CanPause() const;
  bool Paused() const { return state_.PauseCauses != 0; }
  // Adds a cause; returns false when the game could not be paused for it.
  bool Pause(PauseCause cause);
  // Takes a cause away; the game goes on where it stood once none is left.
  void Resume(PauseCause cause);
  // The pause key: pauses, or resumes a game the player paused.
  void TogglePause();
  // Whether an arrow press moves the player now.
  bool TakesMoves() const { return state_.InputEnabled && !Paused(); }

  // R, P, M, F1, N, S and H (or the pad's buttons for them): the reset button,
  // the pause, the sound, the controls, the next building, the records and a hint;
  // the game stands still while a message of theirs is read.
  void Press(GameKey key);

  // Where hints come from; without one the hint key does nothing. The finder
  // must outlive the game.
  void UseHints(const HintFinder* finder) { hints_ = finder; }
  // The hint key: whenever the player can move and none of the rules' messages
  // is open, shows the next step of a way to the win. Returns whether it did.
  bool GiveHint();

  // Whether a game is going on: the player has stepped and it has not ended.
  bool InProgress() const { return state_.FirstMoveMs && !state_.Ended; }
  // The milliseconds from the first step to the end (or to now), pauses left out.
  std::int64_t PlayedMs() const;
  // The window closes: a game going on ends as quit.
  void Quit();
  // After the game-over message a building the player chose starts again
  // instead of the program ending (off for the built-in building).
  void PlayAgainAfterGameOver(bool again) { playAgainAfterGameOver_ = again; }

  // An arrow key or a pad's direction was pressed, now or at `madeMs` on the
  // window's clock; it waits in order for the key-polling ticks. While the game
  // is paused presses are dropped.
  void PressArrow(Arrow arrow) { PressArrow(arrow, presentation_.ElapsedMs()); }
  void PressArrow(Arrow arrow, std::int64_t madeMs);
  // The key-polling timer's tick: the waiting presses move the player in the
  // order they were made, each arrow at most once a tick.
  void KeyPollingTick();
  // Whether the key-polling timer has work at its next tick: input is on and a
  // press waits, or a gamepad (`readingPads`) must be read at every tick.
  bool WantsKeyPolling(bool readingPads) const;

  // One second of the escape countdown. Returns true when time has run out;
  // from then on the arrow keys do nothing, so no win can follow a lost game.
  bool CountDownOneSecond();
  // The countdown timer's tick: one second less on the digits, the tick sound,
  // and when time has run out the game-over sound, its message and the end.
  void CountdownTick();
  // The countdown timer fired: when the current second has run out on the
  // window's clock, the countdown ticks and the next second starts where this
  // one ended. A window that stood still for longer than a second goes on from
  // now, one tick later, as a timer that missed its ticks does.
  void CountdownTimerFired();
  // How long until the countdown's next second falls due on the window's
  // clock; nothing while it stands still (before the escape, paused, ended).
  std::optional<std::int32_t> MsToNextSecond() const;

  // Map edits on the live board (the developer's mouse tools). A wall becomes
  // floor and anything else a wall; a closed door becomes floor and anything
  // else a closed door. The template stays as it is.
  void ToggleWall(int x, int y);
  void ToggleClosedDoor(int x, int y);
  // Closes every open door, then opens the middle cell of the door in the
  // building's bottom wall: walking through it is then all that is left to do.
  void CloseAllDoorsButOne();

 private:
  void Win();
  void End(Outcome outcome);
  void AskForNextBuilding();
  void SpringTrap();
  void StartEscapePhase();
  void SetLevelDoorRow(Cell cell);
  void ShowMessage(std::string_view text);
  bool CountdownTicking() const;
  void StopCountdown();

  // The moment from which the waiting presses grow old: the game took no
  // presses before it (the opening message, the rules' messages).
  void PressesUsableFromNow() { pressesUsableSince_ = presentation_.ElapsedMs(); }

  Presentation& presentation_;
  const HintFinder* hints_ = nullptr;
  int messagesOpen_ = 0;
  GameState state_;
  ArrowPresses arrows_;
  std::int64_t pressesUsableSince_ = 0;
  // The window's clock when the countdown last started running or was resumed.
  std::int64_t countdownSince_ = 0;
  // The window's clock when the game was last paused.
  std::int64_t pausedSince_ = 0;
  bool playAgainAfterGameOver_ = false;
};

}  // namespace quarvent
