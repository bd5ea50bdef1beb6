// The move rule with its slide (game/slide.h), the trap, door closing, the escape phase, the reset,
// the map edits and the countdown's seconds.
#include "game/rules.h"

#include <algorithm>
#include <optional>

#include "game/door_rule.h"
#include "game/level.h"
#include "game/slide.h"

namespace quarvent {
namespace {

bool CanEnter(Cell cell) {
  return cell == cellFloor || cell == cellOpenDoor || cell == cellTrigger;
}

std::array<std::int8_t, BoardCells> Packed(const TMap& board) {
  std::array<std::int8_t, BoardCells> packed;
  std::transform(board.Cells().begin(), board.Cells().end(), packed.begin(),
                 [](Cell cell) { return static_cast<std::int8_t>(cell); });
  return packed;
}

bool SameBoard(const std::array<std::int8_t, BoardCells>& packed, const TMap& board) {
  return std::equal(packed.begin(), packed.end(), board.Cells().begin());
}

}  // namespace

void Game::NewGame() { NewGame(BuildLevel()); }

void Game::NewGame(const TMap& level, std::int32_t escapeSeconds) {
  Clear();
  state_.TemplateMap = level;
  state_.LiveMap = state_.TemplateMap;
  state_.LiveMap(kStartX, kStartY) = cellPlayer;
  state_.PlayerX = kStartX;
  state_.PlayerY = kStartY;
  state_.InputEnabled = true;
  state_.Countdown = escapeSeconds;
}

// The room for the kept moves is taken once, so that no move allocates.
void Game::Clear() {
  state_ = GameState{};
  NewPhase();
  undo_.reserve(kMostUndoSteps);
  redo_.reserve(kMostUndoSteps);
}

bool Game::Apply(const Move& move, std::int64_t nowMs) {
  switch (move.kind) {
    case Move::Kind::Step:
    case Move::Kind::Reset:
      redo_.clear();
      return Take(move, nowMs);
    case Move::Kind::Undo:
      return Undo();
    case Move::Kind::Redo:
      return Redo(nowMs);
    case Move::Kind::ToggleWall: {
      if (!OnBoard(move.x, move.y)) return false;
      // An edited board is no longer the one the kept moves were made on.
      NewPhase();
      state_.Edited = true;
      Cell& live = state_.LiveMap(move.x, move.y);
      live = live == cellWall ? cellFloor : cellWall;
      return true;
    }
    case Move::Kind::ToggleClosedDoor: {
      if (!OnBoard(move.x, move.y)) return false;
      NewPhase();
      state_.Edited = true;
      Cell& live = state_.LiveMap(move.x, move.y);
      live = live == cellClosedDoor ? cellFloor : cellClosedDoor;
      return true;
    }
    case Move::Kind::CloseAllDoorsButOne:
      NewPhase();
      state_.Edited = true;
      for (Cell& cell : state_.LiveMap.Cells()) {
        if (cell == cellOpenDoor) cell = cellClosedDoor;
      }
      state_.LiveMap(23, 32) = cellOpenDoor;
      return true;
  }
  return false;
}

bool Game::Step(Arrow arrow, std::int64_t nowMs) {
  if (!state_.InputEnabled) return false;
  Slide(state_.TemplateMap, state_.PlayerX, state_.PlayerY, arrow,
        [&](int x, int y) { return EnterCell(x, y, nowMs); });
  return true;
}

// A move that changed nothing (a step into a wall) is not kept: undo takes
// back what the player saw happen.
bool Game::Take(const Move& move, std::int64_t nowMs) {
  Taken before{Packed(state_.LiveMap), state_.PlayerX, state_.PlayerY, move};
  phaseBegan_ = false;
  bool taken = false;
  if (move.kind == Move::Kind::Step) {
    taken = Step(move.arrow, nowMs);
  } else if (state_.ResetButtonShown) {
    ResetDoors();
    ++state_.ResetsUsed;
    taken = true;
  }
  if (phaseBegan_) {
    NewPhase();
  } else if (taken && (!SameBoard(before.board, state_.LiveMap) ||
                       before.playerX != state_.PlayerX || before.playerY != state_.PlayerY)) {
    if (undo_.size() == kMostUndoSteps) undo_.erase(undo_.begin());
    undo_.push_back(std::move(before));
  }
  return taken;
}

bool Game::Undo() {
  if (!CanUndo()) return false;
  Taken& last = undo_.back();
  std::copy(last.board.begin(), last.board.end(), state_.LiveMap.Cells().begin());
  state_.PlayerX = last.playerX;
  state_.PlayerY = last.playerY;
  redo_.push_back(last.move);
  undo_.pop_back();
  ++state_.UndosUsed;
  return true;
}

// The move is made again as it was first made: the same board gives the same
// result, and its door closes with its sound.
bool Game::Redo(std::int64_t nowMs) {
  if (!CanRedo()) return false;
  const Move move = redo_.back();
  redo_.pop_back();
  return Take(move, nowMs);
}

void Game::NewPhase() {
  undo_.clear();
  redo_.clear();
}

// One cell of a slide: the win, the step, and what leaving the cell before
// does. Returns whether the player now stands on (tx, ty).
bool Game::EnterCell(int tx, int ty, std::int64_t nowMs) {
  GameState& s = state_;
  if (OnBoard(tx, ty) && s.LiveMap(tx, ty) == cellExit && s.EscapePhase) {
    s.InputEnabled = false;
    phaseBegan_ = true;
    events_->Won();
    return false;  // the player does not step onto the exit
  }

  const int leftX = s.PlayerX;
  const int leftY = s.PlayerY;
  const bool leavingDoor = s.TemplateMap(leftX, leftY) == cellOpenDoor;
  const bool leavingTrigger = s.TemplateMap(leftX, leftY) == cellTrigger;

  const bool stepped = OnBoard(tx, ty) && CanEnter(s.LiveMap(tx, ty));
  if (stepped) {
    if (!s.FirstMoveMs) s.FirstMoveMs = nowMs;
    s.LiveMap(s.PlayerX, s.PlayerY) = cellFloor;
    s.LiveMap(tx, ty) = cellPlayer;
    s.PlayerX = tx;
    s.PlayerY = ty;
  }

  // Every time a trigger cell is left before the escape phase; the trap keeps
  // no flag of its own.
  const bool trapSprung = leavingTrigger && !s.EscapePhase;
  if (trapSprung) SpringTrap();
  if (leavingDoor) CloseDoorsAround(leftX, leftY);
  // On an edited or drawn board the trap or the door closing can paint over
  // the player's own cell; the player stays shown. Leaving the cell later
  // closes the door or springs the trap again.
  if (trapSprung || leavingDoor) s.LiveMap(s.PlayerX, s.PlayerY) = cellPlayer;
  // A blocked step ends the slide, also on a door or trigger cell (possible
  // only on an edited board): retrying it would spring the trap or close the
  // door for ever.
  return stepped;
}

// Closes the door whose cell (x, y) the player has just left; closing the last
// open door starts the escape phase.
void Game::CloseDoorsAround(int x, int y) {
  // For every door cell of a valid level these nine positions hold exactly
  // the three cells of its own door.
  for (const CellOffset offset : kDoorRuleOffsets) {
    const int cx = x + offset.dx;
    const int cy = y + offset.dy;
    // The template decides, so an edited or already closed cell closes too.
    if (OnBoard(cx, cy) && state_.TemplateMap(cx, cy) == cellOpenDoor) {
      state_.LiveMap(cx, cy) = cellClosedDoor;
    }
  }
  events_->DoorClosed();
  if (NoOpenDoorLeft() && !state_.EscapePhase) {
    state_.EscapePhase = true;
    phaseBegan_ = true;
    events_->EscapeStarted();
  }
}

bool Game::NoOpenDoorLeft() const {
  return std::none_of(state_.LiveMap.Cells().begin(), state_.LiveMap.Cells().end(),
                      [](Cell cell) { return cell == cellOpenDoor; });
}

void Game::ResetDoors() {
  for (Cell& cell : state_.LiveMap.Cells()) {
    if (cell == cellClosedDoor) cell = cellOpenDoor;
  }
  // The player's cell shows the player again, whatever covered it.
  state_.LiveMap(state_.PlayerX, state_.PlayerY) = cellPlayer;
  events_->DoorsReset();
}

// Closes the level door behind the player; the reset button is there from now on.
void Game::SpringTrap() {
  SetLevelDoorRow(cellLevelDoor);
  state_.ResetButtonShown = true;
  phaseBegan_ = true;
  events_->TrapSprung();
}

bool Game::CountDownOneSecond() {
  --state_.Countdown;
  if (state_.Countdown > 0) return false;
  state_.InputEnabled = false;
  NewPhase();
  return true;
}

std::int64_t Game::PlayedMs(std::int64_t nowMs) const {
  if (!state_.FirstMoveMs) return 0;
  const std::int64_t end = state_.Ended ? state_.EndMs : nowMs;
  return std::max<std::int64_t>(0, end - *state_.FirstMoveMs - state_.PausedMs);
}

void Game::End(Outcome outcome, std::int64_t nowMs) {
  state_.EndMs = nowMs;
  state_.Ended = outcome;
}

void Game::SetLevelDoorRow(Cell cell) {
  for (int x = kLevelDoorFirstColumn; x <= kLevelDoorLastColumn; ++x) {
    state_.LiveMap(x, kLevelDoorRow) = cell;
  }
}

}  // namespace quarvent
