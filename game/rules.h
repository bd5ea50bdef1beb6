// The game state and the rules that change it: moves, doors, the trap, escape, reset, countdown.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/arrow.h"
#include "game/board.h"
#include "game/move.h"
#include "game/outcome.h"
#include "game/rule_events.h"

namespace quarvent {

// Where the player starts, in the corridor below the trigger row.
inline constexpr int kStartX = 16;
inline constexpr int kStartY = 46;
// The level-door row: row 35, columns 14..19, the trigger cells of the level.
inline constexpr int kLevelDoorRow = 35;
inline constexpr int kLevelDoorFirstColumn = 14;
inline constexpr int kLevelDoorLastColumn = 19;
inline constexpr std::int32_t kCountdownSeconds = 60;

// The whole state of one game. Before the new game all of it is zero: both
// boards are floor and input is off.
struct GameState {
  TMap LiveMap;      // the board as played and painted
  TMap TemplateMap;  // the level; never changes after the new game
  std::int32_t PlayerX = 0;
  std::int32_t PlayerY = 0;
  bool EscapePhase = false;  // true from the closing of the last door on
  std::int32_t Countdown = 0;
  bool InputEnabled = false;      // steps move the player only while true
  bool ResetButtonShown = false;  // from the first trap on

  // What the game's record keeps. The times are on the clock the moves are made by.
  std::optional<std::int64_t> FirstMoveMs;  // the first step the player took
  std::int64_t PausedMs = 0;                // paused since the first step
  std::int64_t EndMs = 0;                   // when the game ended
  std::optional<Outcome> Ended;             // how the game ended, once it has
  std::int32_t HintsUsed = 0;               // hints asked for
  std::int32_t ResetsUsed = 0;              // presses of the reset button
  std::int32_t UndosUsed = 0;               // steps and resets taken back
  // The developer's map tools changed the board: no win of the building.
  bool Edited = false;
};

// How many steps and resets of a phase can be taken back; older ones drop out.
inline constexpr std::size_t kMostUndoSteps = 1000;

// The rules of the game. A move changes the state at once and reports what it
// brought about to the RuleEvents, in order; nothing here shows, plays or waits.
// Time is handed in with each move; the rules never read a clock.
class Game {
 public:
  Game() : events_(&silent_) {}
  explicit Game(RuleEvents& events) : events_(&events) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState& State() { return state_; }
  const GameState& State() const { return state_; }

  // Builds the built-in level and places the player at the start.
  void NewGame();
  // The same with another building as the level, whose countdown gives
  // `escapeSeconds` to escape.
  void NewGame(const TMap& level, std::int32_t escapeSeconds = kCountdownSeconds);
  // Back to the state before any game: both boards floor, input off.
  void Clear();

  // Applies one move made at `nowMs`; returns whether it was taken.
  // - A step (while input is on) carries out all that follows: the win, the
  //   step, the trap, the closing of a door walked through and the slide
  //   across door and trigger cells.
  // - The reset (while its button is shown) opens every closed door; the level
  //   door, the escape phase and the countdown stay as they are.
  // - Undo (while input is on) puts the board and the player back as they were
  //   before the last step or reset of the current phase; redo makes it again.
  //   The trap, the escape and the game's end begin a phase: nothing before
  //   them can be taken back. Time is never given back.
  // - The map edits change the live board only; the template stays as it is.
  //   The game is marked as edited from the first one on.
  bool Apply(const Move& move, std::int64_t nowMs);

  bool NoOpenDoorLeft() const;
  bool CanUndo() const { return state_.InputEnabled && !undo_.empty(); }
  bool CanRedo() const { return state_.InputEnabled && !redo_.empty(); }
  // The level door opens: in the escape phase, once its message has been read.
  void OpenLevelDoor() { SetLevelDoorRow(cellFloor); }

  // One second of the escape countdown. Returns true when time has run out;
  // from then on steps do nothing, so no win can follow a lost game.
  bool CountDownOneSecond();

  // Whether a game is going on: the player has stepped and it has not ended.
  bool InProgress() const { return state_.FirstMoveMs && !state_.Ended; }
  // The milliseconds from the first step to the end (or to `nowMs`), pauses left out.
  std::int64_t PlayedMs(std::int64_t nowMs) const;
  // The game ends at `nowMs`: the state keeps how and when.
  void End(Outcome outcome, std::int64_t nowMs);

 private:
  // The board and the player before a step or reset, and that move. Every
  // cell code fits a byte, so a thousand boards kept take 1.7 MB, not 6.8.
  struct Taken {
    std::array<std::int8_t, BoardCells> board;
    std::int32_t playerX = 0;
    std::int32_t playerY = 0;
    Move move;
  };

  bool Step(Arrow arrow, std::int64_t nowMs);
  // Carries out a step or reset and keeps it for undo; returns whether it was taken.
  bool Take(const Move& move, std::int64_t nowMs);
  bool Undo();
  bool Redo(std::int64_t nowMs);
  void NewPhase();
  bool EnterCell(int tx, int ty, std::int64_t nowMs);
  void CloseDoorsAround(int x, int y);
  void ResetDoors();
  void SpringTrap();
  void SetLevelDoorRow(Cell cell);

  RuleEvents silent_;
  RuleEvents* events_;
  GameState state_;
  std::vector<Taken> undo_;  // oldest first; room for all reserved with the first game
  std::vector<Move> redo_;   // the last one taken back at the end
  bool phaseBegan_ = false;  // set by the trap, the escape and the win during a move
};

}  // namespace quarvent
