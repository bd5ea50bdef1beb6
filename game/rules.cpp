// The move rule with its slide, the trap, door closing, the escape phase, the reset, the
// game keys, the arrow presses of a key-polling tick and the countdown's time.
#include "game/rules.h"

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
  state_.ResetButtonShown = false;
  state_.PauseCauses = 0;
  state_.Countdown = kCountdownSeconds;
  state_.CountdownRunning = false;
  state_.CountdownMsLeft = kCountdownSecondMs;
  state_.HintsUsed = 0;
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
  if (holdCountdown) presentation_.HoldTimer(GameTimer::Countdown, true);
  presentation_.ShowPaused(true);
  return true;
}

void Game::Resume(PauseCause cause) {
  const auto bit = static_cast<std::uint8_t>(cause);
  if ((state_.PauseCauses & bit) == 0) return;
  state_.PauseCauses &= static_cast<std::uint8_t>(~bit);
  if (Paused()) return;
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
    case GameKey::Hint:
      GiveHint();
      break;
  }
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

bool Game::Arrows::Take(Arrow arrow) {
  bool& pressed = pressed_[static_cast<int>(arrow)];
  const bool was = pressed;
  pressed = false;
  return was;
}

bool Game::Arrows::Any() const { return pressed_[0] || pressed_[1] || pressed_[2] || pressed_[3]; }

void Game::KeyPollingTick() {
  if (!state_.InputEnabled) return;
  MoveByArrowPresses(*this, [this](Arrow arrow) { return arrows_.Take(arrow); });
}

// A press that waits while input is off (the opening message) keeps no timer
// busy: input comes on with a wake-up of its own.
bool Game::WantsKeyPolling(bool readingPads) const {
  return state_.InputEnabled && (arrows_.Any() || readingPads);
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
  if (timeUp) StopCountdown();
  presentation_.ShowCountdown(state_.Countdown);
  presentation_.PlaySound(sound_files::kCountdownTick, SoundWait::Async);
  if (!timeUp) return;
  presentation_.StopSound(SoundWait::Async);
  presentation_.PlaySound(sound_files::kGameOver, SoundWait::Sync);
  ShowMessage(texts::kGameOver);
  presentation_.EndProgram();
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
