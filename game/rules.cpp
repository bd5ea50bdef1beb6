// The move rule with its slide, the trap, door closing, the escape phase, the reset, the
// game keys, the arrow presses of a key-polling tick and the countdown's time.
#include "game/rules.h"

#include <algorithm>
#include <optional>

#include "game/arrow.h"
#include "game/door_rule.h"
#include "game/key_polling.h"
#include "game/level.h"
#include "game/texts.h"

namespace quarvent {
namespace {

// The direction of a move from the player's cell to the target. Only the
// first matching test counts, so a diagonal target reads as left or right.
std::optional<Arrow> DirectionTowards(int px, int py, int tx, int ty) {
  if (tx == px + 1) return Arrow::Right;
  if (tx == px - 1) return Arrow::Left;
  if (ty == py + 1) return Arrow::Down;
  if (ty == py - 1) return Arrow::Up;
  return std::nullopt;
}

bool CanEnter(Cell cell) {
  return cell == cellFloor || cell == cellOpenDoor || cell == cellTrigger;
}

}  // namespace

void Game::NewGame() { NewGame(BuildLevel()); }

void Game::NewGame(const TMap& level) {
  state_.TemplateMap = level;
  state_.LiveMap = state_.TemplateMap;
  state_.LiveMap(kStartX, kStartY) = cellPlayer;
  state_.PlayerX = kStartX;
  state_.PlayerY = kStartY;
  state_.EscapePhase = false;
  state_.InputEnabled = true;
  // Presses made before the game (during the opening message) move once it has begun.
  PressesUsableFromNow();
  state_.ResetButtonShown = false;
  state_.PauseCauses = 0;
  state_.Countdown = kCountdownSeconds;
  state_.CountdownRunning = false;
  state_.CountdownMsLeft = kCountdownSecondMs;
  state_.FirstMoveMs.reset();
  state_.PausedMs = 0;
  state_.EndMs = 0;
  state_.Ended.reset();
  state_.HintsUsed = 0;
  state_.ResetsUsed = 0;
}

// A slide is a run of moves in one direction; each move finishes its trap and
// door closing before the next begins, so it is written as a loop.
void Game::MovePlayer(int tx, int ty) {
  GameState& s = state_;
  for (;;) {
    if (OnBoard(tx, ty) && s.LiveMap(tx, ty) == cellExit && s.EscapePhase) {
      Win();
      return;  // the player does not step onto the exit
    }

    const std::optional<Arrow> direction = DirectionTowards(s.PlayerX, s.PlayerY, tx, ty);
    const int leftX = s.PlayerX;
    const int leftY = s.PlayerY;
    const bool leavingDoor = s.TemplateMap(leftX, leftY) == cellOpenDoor;
    const bool leavingTrigger = s.TemplateMap(leftX, leftY) == cellTrigger;

    const bool stepped = OnBoard(tx, ty) && CanEnter(s.LiveMap(tx, ty));
    if (stepped) {
      if (!s.FirstMoveMs) s.FirstMoveMs = presentation_.ElapsedMs();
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

    if (!direction || s.TemplateMap(s.PlayerX, s.PlayerY) == cellFloor) return;
    // The slide goes on only after a step that succeeded. A blocked step while
    // standing on a door or trigger cell (possible only on an edited board)
    // would otherwise retry the same step for ever, springing the trap or
    // closing the door each time; the move ends on that cell instead.
    if (!stepped) return;
    tx = s.PlayerX + StepOf(*direction).dx;
    ty = s.PlayerY + StepOf(*direction).dy;
  }
}

void Game::CloseDoorsAround(int x, int y) {
  presentation_.StopSound(SoundWait::Sync);
  presentation_.PlaySound(sound_files::kDoorClosed, SoundWait::Async);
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
  if (NoOpenDoorLeft() && !state_.EscapePhase) StartEscapePhase();
}

bool Game::NoOpenDoorLeft() const {
  for (const Cell cell : state_.LiveMap.Cells()) {
    if (cell == cellOpenDoor) return false;
  }
  return true;
}

void Game::ResetDoors() {
  presentation_.PlaySound(sound_files::kReset, SoundWait::Async);
  for (int x = 0; x < BoardWidth; ++x) {
    for (int y = 0; y < BoardHeight; ++y) {
      if (state_.LiveMap(x, y) == cellClosedDoor) state_.LiveMap(x, y) = cellOpenDoor;
    }
  }
  // The player's cell shows the player again, whatever covered it.
  state_.LiveMap(state_.PlayerX, state_.PlayerY) = cellPlayer;
}

bool Game::PressReset() {
  if (!state_.ResetButtonShown || Paused()) return false;
  ResetDoors();
  ++state_.ResetsUsed;
  return true;
}

bool Game::CanPause() const { return state_.InputEnabled && messagesOpen_ == 0; }

bool Game::Pause(PauseCause cause) {
  const auto bit = static_cast<std::uint8_t>(cause);
  if (Paused()) {
    state_.PauseCauses |= bit;
    return true;
  }
  if (!CanPause()) return false;
  // The countdown stands still with the rest of its second kept, so a pause
  // neither gains nor loses time.
  const bool holdCountdown = CountdownTicking();
  if (holdCountdown) state_.CountdownMsLeft = *MsToNextSecond();
  state_.PauseCauses |= bit;
  // Presses made before the pause began are dropped with those made during it.
  arrows_.Clear();
  pausedSince_ = presentation_.ElapsedMs();
  if (holdCountdown) presentation_.HoldTimer(GameTimer::Countdown, true);
  presentation_.ShowPaused(true);
  return true;
}

void Game::Resume(PauseCause cause) {
  const auto bit = static_cast<std::uint8_t>(cause);
  if ((state_.PauseCauses & bit) == 0) return;
  state_.PauseCauses &= static_cast<std::uint8_t>(~bit);
  if (Paused()) return;
  // The game's time leaves out the pause, as far as it lay after the first step.
  if (InProgress()) {
    const std::int64_t from = std::max(pausedSince_, *state_.FirstMoveMs);
    state_.PausedMs += std::max<std::int64_t>(0, presentation_.ElapsedMs() - from);
  }
  presentation_.ShowPaused(false);
  if (CountdownTicking()) {
    countdownSince_ = presentation_.ElapsedMs();
    presentation_.HoldTimer(GameTimer::Countdown, false);
  }
}

void Game::Press(GameKey key) {
  switch (key) {
    case GameKey::Reset:
      PressReset();
      break;
    case GameKey::Pause:
      TogglePause();
      break;
    case GameKey::Mute:
      presentation_.SwitchSound();
      break;
    case GameKey::Help:
      // The game stands still while the controls are read. Where no pause is
      // possible (before the game, after its end) they are shown all the same.
      Pause(PauseCause::Help);
      ShowMessage(texts::kControls);
      Resume(PauseCause::Help);
      break;
    case GameKey::NextBuilding:
      AskForNextBuilding();
      break;
    case GameKey::Records:
      // Like the controls: read while the game stands still.
      Pause(PauseCause::Asked);
      presentation_.ShowRecords();
      Resume(PauseCause::Asked);
      break;
    case GameKey::Hint:
      GiveHint();
      break;
  }
}

// Not while one of the rules' messages is open: the rules are in the middle
// of something. A game going on is given up only when the player says so.
void Game::AskForNextBuilding() {
  if (messagesOpen_ > 0) return;
  if (InProgress()) {
    Pause(PauseCause::Asked);
    // Counted as the rules' message: a pad's N while it is open asks no second time.
    ++messagesOpen_;
    const bool giveUp = presentation_.AskYesNo(texts::kGiveUp);
    --messagesOpen_;
    Resume(PauseCause::Asked);
    if (!giveUp) return;
    End(Outcome::GaveUp);
  }
  state_.InputEnabled = false;
  StopCountdown();
  presentation_.StartBuilding(true);
}

bool Game::GiveHint() {
  if (hints_ == nullptr || !TakesMoves() || messagesOpen_ > 0) return false;
  const Hint hint = hints_->Find(state_);
  if (hint.step == Hint::Step::None) return false;
  ++state_.HintsUsed;
  // A reset cannot be marked on the board: a message says it, and the mark
  // then shows where the walk goes on once the doors are open again.
  if (hint.step == Hint::Step::Reset) ShowMessage(texts::kHintReset);
  presentation_.ShowHint(hint.mark);
  return true;
}

std::int64_t Game::PlayedMs() const {
  if (!state_.FirstMoveMs) return 0;
  const std::int64_t end = state_.Ended ? state_.EndMs : presentation_.ElapsedMs();
  return std::max<std::int64_t>(0, end - *state_.FirstMoveMs - state_.PausedMs);
}

void Game::Quit() {
  if (InProgress()) End(Outcome::Quit);
}

// A game that is paused as it ends (a quit from the pause) leaves the pause
// out of its time.
void Game::End(Outcome outcome) {
  if (Paused() && state_.FirstMoveMs) {
    const std::int64_t from = std::max(pausedSince_, *state_.FirstMoveMs);
    state_.PausedMs += std::max<std::int64_t>(0, presentation_.ElapsedMs() - from);
  }
  state_.EndMs = presentation_.ElapsedMs();
  state_.Ended = outcome;
  presentation_.GameEnded(outcome);
}

void Game::PressArrow(Arrow arrow, std::int64_t madeMs) {
  if (!Paused()) arrows_.Add(arrow, madeMs);
}

void Game::KeyPollingTick() {
  if (!state_.InputEnabled) return;
  arrows_.StartTick(presentation_.ElapsedMs(), pressesUsableSince_);
  MoveByArrowPresses(*this, [this] { return arrows_.TakeNext(); });
}

// A press that waits while input is off (the opening message) keeps no timer
// busy: input comes on with a wake-up of its own.
bool Game::WantsKeyPolling(bool readingPads) const {
  return state_.InputEnabled && (!arrows_.Empty() || readingPads);
}

void Game::TogglePause() {
  if (state_.PauseCauses & static_cast<std::uint8_t>(PauseCause::Player)) {
    Resume(PauseCause::Player);
  } else {
    Pause(PauseCause::Player);
  }
}

bool Game::CountDownOneSecond() {
  --state_.Countdown;
  if (state_.Countdown > 0) return false;
  state_.InputEnabled = false;
  return true;
}

void Game::CountdownTick() {
  const bool timeUp = CountDownOneSecond();
  // Stopped at once: a tick falling due while the game-over message is open
  // must not start a second game-over sequence.
  if (timeUp) {
    StopCountdown();
    End(Outcome::Lost);
  }
  presentation_.ShowCountdown(state_.Countdown);
  presentation_.PlaySound(sound_files::kCountdownTick, SoundWait::Async);
  if (!timeUp) return;
  presentation_.StopSound(SoundWait::Async);
  presentation_.PlaySound(sound_files::kGameOver, SoundWait::Sync);
  ShowMessage(texts::kGameOver);
  if (playAgainAfterGameOver_) {
    presentation_.StartBuilding(false);
  } else {
    presentation_.EndProgram();
  }
}

bool Game::CountdownTicking() const {
  return state_.CountdownRunning && state_.InputEnabled && !Paused();
}

std::optional<std::int32_t> Game::MsToNextSecond() const {
  if (!CountdownTicking()) return std::nullopt;
  const std::int64_t passed = presentation_.ElapsedMs() - countdownSince_;
  if (passed >= state_.CountdownMsLeft) return 0;
  return static_cast<std::int32_t>(state_.CountdownMsLeft - passed);
}

void Game::CountdownTimerFired() {
  const std::optional<std::int32_t> due = MsToNextSecond();
  if (!due || *due > 0) return;
  const std::int64_t now = presentation_.ElapsedMs();
  const std::int64_t endOfSecond = countdownSince_ + state_.CountdownMsLeft;
  countdownSince_ = now - endOfSecond < kCountdownSecondMs ? endOfSecond : now;
  state_.CountdownMsLeft = kCountdownSecondMs;
  CountdownTick();
}

void Game::StopCountdown() {
  state_.CountdownRunning = false;
  presentation_.SetTimerEnabled(GameTimer::Countdown, false);
}

void Game::ToggleWall(int x, int y) {
  Cell& live = state_.LiveMap(x, y);
  live = live == cellWall ? cellFloor : cellWall;
}

void Game::ToggleClosedDoor(int x, int y) {
  Cell& live = state_.LiveMap(x, y);
  live = live == cellClosedDoor ? cellFloor : cellClosedDoor;
}

void Game::CloseAllDoorsButOne() {
  for (int x = 0; x < BoardWidth; ++x) {
    for (int y = 0; y < BoardHeight; ++y) {
      if (state_.LiveMap(x, y) == cellOpenDoor) state_.LiveMap(x, y) = cellClosedDoor;
    }
  }
  state_.LiveMap(23, 32) = cellOpenDoor;
}

void Game::Win() {
  StopCountdown();
  End(Outcome::Won);
  presentation_.PlaySound(sound_files::kWon, SoundWait::Async);
  presentation_.Show(Shown::WinBanner);
  state_.InputEnabled = false;
}

// Closes the level door behind the player and explains the task. Key polling
// pauses while the messages are open so that no move runs in between.
void Game::SpringTrap() {
  SetLevelDoorRow(cellLevelDoor);
  presentation_.StopSound(SoundWait::Sync);
  presentation_.PlaySound(sound_files::kTrapSprung, SoundWait::Async);
  presentation_.SetTimerEnabled(GameTimer::KeyPolling, false);
  for (const std::string_view message : texts::kTrap) ShowMessage(message);
  presentation_.SetTimerEnabled(GameTimer::KeyPolling, true);
  PressesUsableFromNow();
  presentation_.Show(Shown::ResetButton);
  state_.ResetButtonShown = true;
}

// The last door has closed: the key shows, the level door opens and the
// countdown starts once the player has read the message.
void Game::StartEscapePhase() {
  state_.EscapePhase = true;
  presentation_.Show(Shown::Key);
  presentation_.PlaySound(sound_files::kEscapeStarts, SoundWait::Async);
  presentation_.SetTimerEnabled(GameTimer::KeyPolling, false);
  ShowMessage(texts::kEscape);
  presentation_.SetTimerEnabled(GameTimer::KeyPolling, true);
  PressesUsableFromNow();
  // The first second starts once the message has been answered.
  state_.CountdownRunning = true;
  state_.CountdownMsLeft = kCountdownSecondMs;
  countdownSince_ = presentation_.ElapsedMs();
  presentation_.SetTimerEnabled(GameTimer::Countdown, true);
  presentation_.Show(Shown::CountdownPanel);
  presentation_.StopSound(SoundWait::Async);
  SetLevelDoorRow(cellFloor);
}

// While one of these messages is open the game cannot be paused: the rules
// go on with what follows the message once it is answered.
void Game::ShowMessage(std::string_view text) {
  ++messagesOpen_;
  presentation_.ShowMessage(text);
  --messagesOpen_;
}

void Game::SetLevelDoorRow(Cell cell) {
  for (int x = kLevelDoorFirstColumn; x <= kLevelDoorLastColumn; ++x) {
    state_.LiveMap(x, kLevelDoorRow) = cell;
  }
}

}  // namespace quarvent
