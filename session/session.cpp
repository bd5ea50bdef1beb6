// The flow of a run: presses to moves, the rules' moments to sounds and messages, the pending
// states and what follows them, the pause, the countdown's time, hints, records, buildings.
#include "session/session.h"

#include <algorithm>
#include <utility>

#include "game/building_number.h"
#include "game/texts.h"
#include "records/game_record.h"
#include "records/records_file.h"
#include "records/records_text.h"
#include "records/summary.h"
#include "session/controls_text.h"
#include "session/session_texts.h"

namespace quarvent {
namespace {

// One of the rules' own texts as a message line.
Message GameText(std::string_view text) {
  Message message;
  message.text = std::string(text);
  return message;
}

}  // namespace

Session::Session(SessionView& view) : view_(view) {}

void Session::KeepRecords(std::string path, std::function<std::time_t()> wallClock) {
  recordsPath_ = std::move(path);
  wallClock_ = std::move(wallClock);
}

void Session::Start(Building first, std::int64_t nowMs) {
  SetTime(nowMs);
  building_ = std::move(first);
  BeginBuilding();
}

// Every press made so far belongs to the building that ends, and the board
// stays blank behind the opening message: the old one is gone, the new one
// comes once the message has been read.
void Session::BeginBuilding() {
  game_.Clear();
  LeaveTheLastGameBehind();
  ShowMessage({GameText(texts::kOpening)}, kGameTextContext, [this](bool) {
    game_.NewGame(building_.level, building_.escapeSeconds);
    // Presses made during the opening message move once the game has begun.
    pressesUsableSince_ = nowMs_;
  });
}

// ---- Steps: what waits for a pending state, and what follows it ----

void Session::Wait(Pending pending, std::function<void(bool yes)> then) {
  steps_.push_back(Step{std::move(pending), std::move(then)});
  RunSteps();
}

void Session::ShowMessage(std::vector<Message> lines, const char* context,
                          std::function<void(bool)> then) {
  Wait(Pending{Pending::Kind::Message, std::move(lines), context, {}}, std::move(then));
}

void Session::RunSteps() {
  while (pending_.kind == Pending::Kind::None && recordsHolding_ == 0 && !steps_.empty()) {
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.pending.kind != Pending::Kind::None) {
      pending_ = std::move(step.pending);
      afterPending_ = std::move(step.then);
      return;
    }
    RunAction(step.then, false);
  }
}

// What an action brings about comes before the steps that were already
// waiting, as it would if the action had been carried out where it was asked for.
void Session::RunAction(const std::function<void(bool)>& action, bool yes) {
  std::deque<Step> later = std::exchange(steps_, {});
  if (action) action(yes);
  for (Step& step : later) steps_.push_back(std::move(step));
}

// Only a question has a No; a message's one button is its OK; an input
// answered without its text was cancelled.
void Session::Answer(bool yes, std::int64_t nowMs) {
  SetTime(nowMs);
  if (pending_.kind == Pending::Kind::Message) {
    EndPending(true);
  } else if (pending_.kind == Pending::Kind::Question) {
    EndPending(yes);
  } else if (pending_.kind == Pending::Kind::Input) {
    EndPending(false);
  }
}

void Session::AnswerText(std::string_view text, std::int64_t nowMs) {
  SetTime(nowMs);
  if (pending_.kind != Pending::Kind::Input) return;
  typed_ = std::string(text);
  EndPending(true);
}

void Session::SoundEnded(std::int64_t nowMs) {
  SetTime(nowMs);
  if (pending_.kind == Pending::Kind::Sound) EndPending(true);
}

// The time something was pending does not age the presses waiting behind it.
void Session::EndPending(bool yes) {
  pending_ = {};
  pressesUsableSince_ = nowMs_;
  const std::function<void(bool)> then = std::exchange(afterPending_, {});
  RunAction(then, yes);
  RunSteps();
}

// ---- Input ----

void Session::PressArrow(Arrow arrow, std::int64_t madeMs, std::int64_t nowMs) {
  SetTime(nowMs);
  if (over_ || Paused() || madeMs < buildingSinceMs_) return;
  arrows_.Add(arrow, madeMs);
}

// M also works under a message: the trap's alarm and the countdown's clicks
// go on under the messages.
void Session::PressKey(GameKey key, std::int64_t nowMs) {
  SetTime(nowMs);
  if (over_) return;
  if (key == GameKey::Mute) {
    view_.SwitchSound();
    return;
  }
  // H always answers, with a hint or with why there is none.
  if (key == GameKey::Hint) {
    GiveHint();
    return;
  }
  if (Blocked()) return;
  switch (key) {
    case GameKey::Reset:
      if (!Paused()) ApplyMove(Move::PressReset());
      break;
    case GameKey::Pause:
      TogglePause();
      break;
    case GameKey::Mute:
      break;
    case GameKey::Help:
      // The game stands still while the controls are read. Where no pause is
      // possible (before the game, after its end) they are shown all the same.
      Pause(PauseCause::Help);
      ShowMessage(controls_text::ControlsMessage(building_.escapeSeconds), controls_text::kContext,
                  [this](bool) { Resume(PauseCause::Help); });
      break;
    case GameKey::NextBuilding:
      LeaveFor([this]() -> std::optional<Building> {
        if (buildings_ == nullptr) return std::nullopt;
        return buildings_->Fresh(difficulty_);
      });
      break;
    case GameKey::DailyBuilding:
      if (std::optional<Building> day =
              buildings_ != nullptr ? buildings_->OfTheDay(Today()) : std::nullopt) {
        LeaveFor(std::move(*day));
      } else {
        ShowMessage({Message(session_texts::kNoDailyBuilding)}, session_texts::kContext);
      }
      break;
    case GameKey::BuildingNumber:
      AskForNumber();
      break;
    case GameKey::Restart:
      Restart();
      break;
    case GameKey::Undo:
    case GameKey::Redo:
      // Taken back or made again, the board is another: the hint's mark goes.
      if (TakesMoves() && ApplyMove(key == GameKey::Undo ? Move::TakeBack() : Move::MakeAgain())) {
        ClearHint();
      }
      break;
    case GameKey::Records:
      ShowRecords();
      break;
    case GameKey::Hint:
      break;
  }
}

void Session::Edit(const Move& edit, std::int64_t nowMs) {
  SetTime(nowMs);
  if (!over_ && !Blocked()) ApplyMove(edit);
}

bool Session::ApplyMove(const Move& move) {
  if (!game_.Apply(move, nowMs_)) return false;
  HintAfterMove(move);
  return true;
}

void Session::ChooseDifficulty(Difficulty difficulty, std::int64_t nowMs) {
  SetTime(nowMs);
  if (over_ || Blocked()) return;
  LeaveFor([this, difficulty]() -> std::optional<Building> {
    difficulty_ = difficulty;
    view_.DifficultyChosen(difficulty);
    if (buildings_ == nullptr) return std::nullopt;
    return buildings_->Fresh(difficulty);
  });
}

void Session::SetMenuOpen(bool open, std::int64_t nowMs) {
  SetTime(nowMs);
  if (open) {
    Pause(PauseCause::Menu);
  } else {
    Resume(PauseCause::Menu);
  }
}

void Session::SetMinimised(bool minimised, std::int64_t nowMs) {
  SetTime(nowMs);
  if (minimised) {
    Pause(PauseCause::Minimised);
  } else {
    Resume(PauseCause::Minimised);
  }
}

// Whatever was pending or waiting behind it is dropped with the run.
void Session::Quit(std::int64_t nowMs) {
  SetTime(nowMs);
  if (game_.InProgress()) End(Outcome::Quit);
  // Every line goes in now, a won game's without its best time: the run ends.
  ++recordsRun_;
  recordsHolding_ = 0;
  for (UnwrittenLine& waiting : unwritten_) waiting.readingBest = false;
  WriteRecords();
  pending_ = {};
  afterPending_ = {};
  steps_.clear();
  arrows_.Clear();
  over_ = true;
}

// ---- Key polling ----

// The next press is taken only once the previous move is over; a move that
// leaves something pending (the trap's messages) holds the rest for the ticks
// after it has been answered.
void Session::KeyPollingTick(std::int64_t nowMs) {
  SetTime(nowMs);
  if (!TakesMoves()) return;
  arrows_.StartTick(nowMs_, pressesUsableSince_);
  while (TakesMoves()) {
    const std::optional<Arrow> arrow = arrows_.TakeNext();
    if (!arrow) return;
    ApplyMove(Move::StepTo(*arrow));
  }
}

// A press that waits while input is off (the opening message) keeps no timer
// busy: the view wakes its timer after every call.
bool Session::WantsKeyPolling(bool readingPads) const {
  return State().InputEnabled && !Blocked() && (!arrows_.Empty() || readingPads);
}

// ---- What the rules' moments show and play ----

void Session::DoorClosed() {
  InTurn([this] {
    view_.StopSound();
    view_.PlaySound(sound_files::kDoorClosed);
  });
}

// The level door has closed behind the player; the messages explain the task,
// and the reset button shows once they have been read.
void Session::TrapSprung() {
  InTurn([this] {
    view_.StopSound();
    view_.PlaySound(sound_files::kTrapSprung);
  });
  for (const std::string_view text : texts::kTrap) ShowMessage({GameText(text)}, kGameTextContext);
  InTurn([this] { view_.Show(Shown::ResetButton); });
}

// The key shows; the level door opens and the countdown starts once the player
// has read the message.
void Session::EscapeStarted() {
  InTurn([this] {
    view_.Show(Shown::Key);
    view_.PlaySound(sound_files::kEscapeStarts);
  });
  // The built-in building's message says its 60 seconds in its own words.
  const bool usualTime = building_.escapeSeconds == kCountdownSeconds;
  std::vector<Message> escape = {
      usualTime ? GameText(texts::kEscape)
                : Message(session_texts::kEscapeSeconds).Arg(building_.escapeSeconds)};
  ShowMessage(std::move(escape), usualTime ? kGameTextContext : session_texts::kContext,
              [this](bool) {
                StartCountdown();
                view_.Show(Shown::CountdownPanel);
                view_.StopSound();
                game_.OpenLevelDoor();
              });
}

void Session::DoorsReset() {
  InTurn([this] { view_.PlaySound(sound_files::kReset); });
}

void Session::Won() {
  StopCountdown();
  End(Outcome::Won);
  InTurn([this] {
    view_.PlaySound(sound_files::kWon);
    view_.Show(Shown::WinBanner);
  });
}

// ---- Pause ----

bool Session::Pause(PauseCause cause) {
  const auto bit = static_cast<std::uint8_t>(cause);
  if (Paused()) {
    pauseCauses_ |= bit;
    return true;
  }
  if (!State().InputEnabled || Blocked()) return false;
  // The countdown stands still with the rest of its second kept, so a pause
  // neither gains nor loses time.
  if (CountdownTicking()) countdownMsLeft_ = *MsToNextSecond(nowMs_);
  pauseCauses_ |= bit;
  // Presses made before the pause began are dropped with those made during it.
  arrows_.Clear();
  pausedSince_ = nowMs_;
  return true;
}

void Session::Resume(PauseCause cause) {
  const auto bit = static_cast<std::uint8_t>(cause);
  if ((pauseCauses_ & bit) == 0) return;
  pauseCauses_ &= static_cast<std::uint8_t>(~bit);
  if (Paused()) return;
  if (game_.InProgress()) LeavePauseOutOfTheTime();
  if (CountdownTicking()) countdownSince_ = nowMs_;
}

// The game's time leaves out the pause so far, as far as it lay after the first step.
void Session::LeavePauseOutOfTheTime() {
  GameState& s = game_.State();
  const std::int64_t from = std::max(pausedSince_, *s.FirstMoveMs);
  s.PausedMs += std::max<std::int64_t>(0, nowMs_ - from);
}

void Session::TogglePause() {
  if (pauseCauses_ & static_cast<std::uint8_t>(PauseCause::Player)) {
    Resume(PauseCause::Player);
  } else {
    Pause(PauseCause::Player);
  }
}

// ---- The countdown ----

bool Session::CountdownTicking() const {
  return countdownRunning_ && State().InputEnabled && !Paused();
}

void Session::StartCountdown() {
  countdownRunning_ = true;
  countdownMsLeft_ = kCountdownSecondMs;
  countdownSince_ = nowMs_;
}

void Session::StopCountdown() { countdownRunning_ = false; }

std::optional<std::int32_t> Session::MsToNextSecond(std::int64_t nowMs) const {
  if (!CountdownTicking()) return std::nullopt;
  const std::int64_t passed = std::max(nowMs, nowMs_) - countdownSince_;
  if (passed >= countdownMsLeft_) return 0;
  return static_cast<std::int32_t>(countdownMsLeft_ - passed);
}

void Session::CountdownTimerFired(std::int64_t nowMs) {
  SetTime(nowMs);
  const std::optional<std::int32_t> due = MsToNextSecond(nowMs_);
  if (!due || *due > 0) return;
  const std::int64_t endOfSecond = countdownSince_ + countdownMsLeft_;
  countdownSince_ = nowMs_ - endOfSecond < kCountdownSecondMs ? endOfSecond : nowMs_;
  countdownMsLeft_ = kCountdownSecondMs;
  CountdownTick();
}

// The digits and the tick go on under an open message, as the countdown does;
// what follows the last second waits its turn.
void Session::CountdownTick() {
  const bool timeUp = game_.CountDownOneSecond();
  // Stopped at once: a tick falling due while the game-over message is open
  // must not start a second game-over sequence.
  if (timeUp) {
    StopCountdown();
    End(Outcome::Lost);
  }
  view_.ShowCountdown(State().Countdown);
  view_.PlaySound(sound_files::kCountdownTick);
  if (!timeUp) return;
  InTurn([this] { view_.StopSound(); });
  Wait(Pending{Pending::Kind::Sound, {}, kGameTextContext, sound_files::kGameOver});
  ShowMessage({GameText(texts::kGameOver)}, kGameTextContext, [this](bool) {
    if (building_.playAgainAfterGameOver) {
      view_.StopSound();
      BeginBuilding();
    } else {
      over_ = true;
    }
  });
}

// ---- Other buildings, restart, hints, records ----

// A game going on is given up only when the player says so. The building is
// made once the answer is yes, so that a difficulty is only taken then and a
// fresh number is only told for a building that is played; without one the
// same building starts again.
void Session::LeaveFor(std::function<std::optional<Building>()> make) {
  if (!game_.InProgress()) {
    StartBuilding(make());
    return;
  }
  Pause(PauseCause::Asked);
  Wait(Pending{Pending::Kind::Question, {GameText(texts::kGiveUp)}, kGameTextContext, {}},
       [this, make = std::move(make)](bool giveUp) {
         Resume(PauseCause::Asked);
         if (!giveUp) return;
         End(Outcome::GaveUp);
         StartBuilding(make());
       });
}

// A building that is already there (the day's, a typed number's) is made
// before the question, so that one that cannot be had costs no game.
void Session::LeaveFor(Building next) {
  LeaveFor([next = std::move(next)] { return std::optional<Building>(next); });
}

void Session::StartBuilding(std::optional<Building> next) {
  if (next) building_ = std::move(*next);
  view_.StopSound();
  BeginBuilding();
}

// The same building from its start, without its opening message: the game
// going on ends as given up, the countdown is full again.
void Session::Restart() {
  if (!State().InputEnabled && !State().Ended) return;  // no game yet
  if (game_.InProgress()) End(Outcome::GaveUp);
  view_.StopSound();
  LeaveTheLastGameBehind();
  pressesUsableSince_ = nowMs_;
  game_.NewGame(building_.level, building_.escapeSeconds);
}

// What belonged to the game before: its presses, pause, countdown, mark and shown parts.
void Session::LeaveTheLastGameBehind() {
  arrows_.Clear();
  buildingSinceMs_ = nowMs_;
  pauseCauses_ = 0;
  countdownRunning_ = false;
  ClearHint();
  view_.BuildingStarts();
}

void Session::AskForNumber() {
  Pause(PauseCause::Asked);
  Wait(Pending{Pending::Kind::Input,
               {Message(session_texts::kNumberPrompt)},
               session_texts::kContext,
               {}},
       [this](bool typed) {
         Resume(PauseCause::Asked);
         if (typed) PlayNumber(typed_);
       });
}

void Session::PlayNumber(std::string_view typed) {
  const std::optional<std::uint64_t> number = ParseBuildingNumber(typed);
  if (!number) {
    ShowMessage({Message(session_texts::kNotANumber).Arg(std::string(typed))},
                session_texts::kContext);
    return;
  }
  std::optional<Building> building;
  if (buildings_ != nullptr) building = buildings_->Numbered(*number, difficulty_);
  if (!building) {
    ShowMessage({Message(session_texts::kNoBuilding).Arg(std::to_string(*number))},
                session_texts::kContext);
    return;
  }
  LeaveFor(std::move(*building));
}

std::time_t Session::WallNow() const { return wallClock_ ? wallClock_() : std::time(nullptr); }

CivilDate Session::Today() const { return LocalDate(WallNow()); }

// A reset cannot be marked on the board: the text beside it says so, without
// holding the game, and the mark shows where the walk goes on once the doors
// are open again. Where no hint can be given the text says why.
void Session::GiveHint() {
  if (hints_ == nullptr) return RefuseHint(session_texts::kHintNoHints);
  if (State().Ended) return RefuseHint(session_texts::kHintGameEnded);
  if (Blocked() || !State().InputEnabled) return RefuseHint(session_texts::kHintMessageOpen);
  if (Paused()) return RefuseHint(session_texts::kHintPaused);
  Hint hint = hints_->Find(State());
  if (hint.step == Hint::Step::None) return RefuseHint(session_texts::kHintNoWay);
  ++game_.State().HintsUsed;
  mark_ = std::move(hint.mark);
  markShownMs_ = nowMs_;
  markPlayer_ = {State().PlayerX, State().PlayerY};
  markMoved_ = false;
  note_.reset();
  noteIsAdvice_ = hint.step == Hint::Step::Reset;
  if (noteIsAdvice_) {
    note_ = GameText(texts::kHintReset);
    noteContext_ = kGameTextContext;
  }
}

void Session::RefuseHint(const char* why) {
  note_ = Message(why);
  noteContext_ = session_texts::kContext;
  noteIsAdvice_ = false;
  noteGoesAtMs_ = nowMs_ + kHintRefusedShownMs;
}

void Session::HintAfterMove(const Move& move) {
  if (mark_.empty() && !note_) return;
  if (move.kind == Move::Kind::Reset && noteIsAdvice_) note_.reset();
  if (MarkedCell{State().PlayerX, State().PlayerY} != markPlayer_) markMoved_ = true;
  Tick(nowMs_);
}

void Session::ClearHint() {
  mark_.clear();
  note_.reset();
  noteIsAdvice_ = false;
  markMoved_ = false;
}

void Session::Tick(std::int64_t nowMs) {
  SetTime(nowMs);
  const bool markGoes = markMoved_ && nowMs_ >= markShownMs_ + kHintShownMs;
  if (!mark_.empty() && markGoes) {
    mark_.clear();
    if (noteIsAdvice_) note_.reset();
  }
  if (note_ && !noteIsAdvice_ && nowMs_ >= noteGoesAtMs_) note_.reset();
}

std::optional<std::int64_t> Session::MarkGoesAtMs() const {
  std::optional<std::int64_t> goes;
  if (!mark_.empty() && markMoved_) goes = markShownMs_ + kHintShownMs;
  if (note_ && !noteIsAdvice_ && (!goes || noteGoesAtMs_ < *goes)) goes = noteGoesAtMs_;
  return goes;
}

std::vector<Message> Session::TitleNotes(bool muted) const {
  std::vector<Message> notes;
  if (muted) notes.emplace_back(session_texts::kTitleMuted);
  if (State().HintsUsed > 0)
    notes.push_back(Message(session_texts::kTitleHints).Arg(State().HintsUsed));
  if (State().Edited) notes.emplace_back(session_texts::kTitleEdited);
  return notes;
}

// Read only when asked for, so that the start never waits for the file; read
// while the game stands still, like the controls, and away from this thread:
// the message opens once the records have been read. The work that sums them
// keeps copies of what it asks about: it may run on another thread.
void Session::ShowRecords() {
  Pause(PauseCause::Asked);
  const auto resume = [this](bool) { Resume(PauseCause::Asked); };
  if (recordsPath_.empty()) {
    ShowMessage({records::RecordsOffMessage()}, records::kRecordsTextContext, resume);
    return;
  }
  ++recordsHolding_;
  ReadRecords([this, run = recordsRun_, building = building_.recordName,
               difficulty = building_.difficulty, today = DateText(Today()),
               resume](const records::FileText& file) -> RecordsAnswer {
    std::vector<Message> lines = records::RecordsMessage(
        records::Summarize(file.text, {building, difficulty, today}), true, file.error);
    return [this, run, lines = std::move(lines), resume]() mutable {
      if (run != recordsRun_) return;
      --recordsHolding_;
      ShowMessage(std::move(lines), records::kRecordsTextContext, resume);
    };
  });
}

void Session::ReadRecords(RecordsWork work) {
  if (recordsReader_ != nullptr) {
    recordsReader_->Read(recordsPath_, std::move(work));
  } else {
    RecordsRead(work(records::ReadRecordsFile(recordsPath_)), nowMs_);
  }
}

// What the answer brings about comes before what waited behind the read.
void Session::RecordsRead(const RecordsAnswer& answer, std::int64_t nowMs) {
  SetTime(nowMs);
  RunAction([&answer](bool) { answer(); }, false);
  RunSteps();
}

// A line that cannot be written costs one line of the view's, never the game.
void Session::WriteRecords() {
  while (!unwritten_.empty() && !unwritten_.front().readingBest) {
    const std::string line = std::move(unwritten_.front().line);
    unwritten_.pop_front();
    if (const std::optional<std::string> error = records::AppendLine(recordsPath_, line)) {
      view_.RecordNotSaved(recordsPath_, *error);
    }
  }
}

// The record goes on at once, one line, unless a won game's line still waits
// for its best time to be read (lines stay in the order the games ended). After
// a win the records are read before its line goes in, and the time shows under
// the banner, compared with the best before this game. A game that is paused
// as it ends (a quit from the pause) leaves the pause out of its time.
void Session::End(Outcome outcome) {
  if (Paused() && State().FirstMoveMs) LeavePauseOutOfTheTime();
  game_.End(outcome, nowMs_);
  const std::int64_t tenths = (game_.PlayedMs(nowMs_) + 99) / 100;
  // A game won with a hint or a step taken back is no best time; one won on an
  // edited board is no win of the building at all.
  const bool helped = State().HintsUsed > 0 || State().UndosUsed > 0;
  const bool edited = State().Edited;
  if (recordsPath_.empty()) {
    if (outcome == Outcome::Won) {
      view_.ShowWinTime(records::WinTimeMessage(tenths, std::nullopt, helped, false),
                        records::kRecordsTextContext);
    }
    return;
  }
  const bool won = outcome == Outcome::Won;
  unwritten_.push_back(
      {records::GameRecordLine(game_, building_.recordName, building_.difficulty, WallNow()), won});
  if (!won) {
    WriteRecords();
    return;
  }
  ReadRecords([this, run = recordsRun_, building = building_.recordName,
               difficulty = building_.difficulty, tenths, helped,
               edited](const records::FileText& file) -> RecordsAnswer {
    const std::optional<std::int64_t> previousBest =
        records::Summarize(file.text, {building, difficulty}).bestTenths;
    return [this, run, tenths, previousBest, helped, edited] {
      if (run != recordsRun_) return;
      // Answers come in order: this is the first line still waiting for its read.
      for (UnwrittenLine& waiting : unwritten_) {
        if (waiting.readingBest) {
          waiting.readingBest = false;
          break;
        }
      }
      WriteRecords();
      view_.ShowWinTime(edited ? records::EditedWinTimeMessage(tenths)
                               : records::WinTimeMessage(tenths, previousBest, helped, true),
                        records::kRecordsTextContext);
    };
  });
}

}  // namespace quarvent
