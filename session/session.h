// One run of the game between the rules and the window: the time, the presses, what is
// pending, the pause, the countdown, the hint, the records and the next building.
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/arrow_presses.h"
#include "game/difficulty.h"
#include "game/hint_finder.h"
#include "game/rules.h"
#include "session/building.h"
#include "session/building_source.h"
#include "session/game_key.h"
#include "session/pending.h"
#include "session/records_reader.h"
#include "session/session_view.h"

namespace quarvent {

// Why the game stands still. It goes on once every cause has gone.
enum class PauseCause : std::uint8_t {
  Player = 1,     // the pause key
  Minimised = 2,  // the window is minimised
  Help = 4,       // the controls are shown
  Asked = 8,      // the player reads the records or answers a question
  Menu = 16,      // the menu is open
};

inline constexpr std::int32_t kCountdownSecondMs = 1000;
// How long a hint's mark stays over the board at least; it stays on until the player moves.
inline constexpr std::int64_t kHintShownMs = 2000;
// How long the text that says why H gave no hint stays beside the board.
inline constexpr std::int64_t kHintRefusedShownMs = 3000;

// The session owns the flow of a run, as a front end's "midend": whoever shows
// the game hands it the presses, the clicks and the time (every call carries the
// time on the caller's clock, milliseconds never going back), and reads back
// what to show. Nothing here waits: a message, a question and a sound the game
// must hear to its end are pending states (Waiting()) that the view ends with
// Answer() and SoundEnded(); what follows them runs then.
class Session : private RuleEvents {
 public:
  explicit Session(SessionView& view);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Starts the run with `first`: its opening message, then the game.
  void Start(Building first, std::int64_t nowMs);

  // Where hints come from (the finder must outlive the session); without one H does nothing.
  void UseHints(const HintFinder* finder) { hints_ = finder; }
  // Where the next buildings (N, D, a typed number) come from (the source
  // must outlive the session); without one, or when it has none, N plays the
  // same building again.
  void UseBuildings(BuildingSource* source) { buildings_ = source; }
  // Keeps the record of every game in the file at `path` (see records/); off
  // with an empty path. `wallClock` dates the records and tells the day.
  void KeepRecords(std::string path, std::function<std::time_t()> wallClock = {});
  // The difficulty of the buildings N and a typed number bring, from the start.
  void SetDifficulty(Difficulty difficulty) { difficulty_ = difficulty; }
  Difficulty CurrentDifficulty() const { return difficulty_; }
  // Where the records are read (S, and after a win the best time) without the
  // session waiting; it must outlive the session or be taken back with null.
  // Without one they are read at once, on the caller's thread (tests, tools).
  void UseRecordsReader(RecordsReader* reader) { recordsReader_ = reader; }
  // The records asked for have been read: runs what was made of them. Until
  // then the records of S hold the game like a message does, and the lines of
  // games that end after a win wait behind the win's own.
  void RecordsRead(const RecordsAnswer& answer, std::int64_t nowMs);

  // Input, each at `nowMs`.
  // An arrow key or a pad's direction, made at `madeMs`; it waits in order for
  // the key-polling ticks. Dropped while paused, and when made before the
  // building it was meant for began.
  void PressArrow(Arrow arrow, std::int64_t madeMs, std::int64_t nowMs);
  // R, P, M, F1, N, S, H, U, Ctrl+Y, Ctrl+R, D, G and their pad buttons and
  // menu entries; the reset picture's click is R. Nothing but M while
  // something is pending.
  void PressKey(GameKey key, std::int64_t nowMs);
  // The menu's difficulty: a new building at `difficulty` (asking first while
  // a game goes on), which N brings from then on.
  void ChooseDifficulty(Difficulty difficulty, std::int64_t nowMs);
  // The menu opened or closed: the game stands still while it is open.
  void SetMenuOpen(bool open, std::int64_t nowMs);
  // The developer's map tools: an edit of the live board.
  void Edit(const Move& edit, std::int64_t nowMs);
  // The window was minimised, or shown again.
  void SetMinimised(bool minimised, std::int64_t nowMs);
  // The pending message was answered (a question: `yes`; an input: cancelled
  // with any answer), or the pending sound ended.
  void Answer(bool yes, std::int64_t nowMs);
  // The pending input was answered with OK and `text`.
  void AnswerText(std::string_view text, std::int64_t nowMs);
  void SoundEnded(std::int64_t nowMs);
  // The window closes: a game going on ends as quit, and so does the run:
  // nothing stays pending and no input is taken any more.
  void Quit(std::int64_t nowMs);

  // The time.
  // The key-polling tick: the waiting presses move the player in the order
  // they were made, each arrow at most once a tick.
  void KeyPollingTick(std::int64_t nowMs);
  // Whether the next key-polling tick has work: input is on, nothing pending,
  // and a press waits or a pad (`readingPads`) must be read.
  bool WantsKeyPolling(bool readingPads) const;
  // How many presses wait for the key-polling ticks.
  std::size_t WaitingPresses() const { return arrows_.Count(); }
  // The countdown's timer fired: when the current second has run out, the
  // countdown ticks and the next second starts where this one ended. A caller
  // that stood still for longer than a second goes on from now.
  void CountdownTimerFired(std::int64_t nowMs);
  // How long from `nowMs` until the countdown's next second falls due; nothing
  // while it stands still (before the escape, paused, ended).
  std::optional<std::int32_t> MsToNextSecond(std::int64_t nowMs) const;
  // Takes the hint's mark and text away once their time is up.
  void Tick(std::int64_t nowMs);
  // When the hint's mark or text goes next; nothing while neither has a time
  // (none shown, or a mark that waits for the player to move).
  std::optional<std::int64_t> MarkGoesAtMs() const;

  // What to show.
  const GameState& State() const { return game_.State(); }
  const Pending& Waiting() const { return pending_; }
  bool Paused() const { return pauseCauses_ != 0; }
  // The hint's mark: the cells of the way, not the player's own when it was
  // given (the board leaves the player's cell unmarked once they walk on). It
  // stays until the player has moved, and at least kHintShownMs.
  std::span<const MarkedCell> Mark() const { return mark_; }
  // The hint's text beside the board, translated in HintNoteContext(): that
  // the reset comes next (it stays until the reset, or with the mark), or why
  // H gave no hint (for kHintRefusedShownMs). The game goes on under it.
  const std::optional<Message>& HintNote() const { return note_; }
  const char* HintNoteContext() const { return noteContext_; }
  // What the window's title adds after the building, translated in
  // session_texts::kContext: the sound off (`muted`), the hints used, and
  // that the board was edited.
  std::vector<Message> TitleNotes(bool muted) const;
  const Building& CurrentBuilding() const { return building_; }
  bool CanUndo() const { return TakesMoves() && game_.CanUndo(); }
  bool CanRedo() const { return TakesMoves() && game_.CanRedo(); }
  // The run is over: the game-over message of the built-in building has been
  // read, or the window closed. The program ends.
  bool Over() const { return over_; }
  // The milliseconds played, pauses left out (see Game::PlayedMs).
  std::int64_t PlayedMs(std::int64_t nowMs) const { return game_.PlayedMs(nowMs); }

  // The rules, for tests and tools that set up a position.
  Game& Rules() { return game_; }

 private:
  // One thing to do in turn: wait for a pending message, question or sound,
  // then run `then` (with the answer); or only run `then`.
  struct Step {
    Pending pending;
    std::function<void(bool yes)> then;
  };

  // RuleEvents: what a move brought about.
  void DoorClosed() override;
  void TrapSprung() override;
  void EscapeStarted() override;
  void DoorsReset() override;
  void Won() override;

  void SetTime(std::int64_t nowMs) { nowMs_ = std::max(nowMs_, nowMs); }
  // Something is pending, or waits behind what is, or the records of S are being read.
  bool Blocked() const {
    return pending_.kind != Pending::Kind::None || !steps_.empty() || recordsHolding_ > 0;
  }
  bool TakesMoves() const { return State().InputEnabled && !Paused() && !Blocked(); }
  // Runs `action` now when nothing is pending, else once everything before it is over.
  template <typename Action>
  void InTurn(Action&& action) {
    if (Blocked()) {
      steps_.push_back(Step{{}, [a = std::forward<Action>(action)](bool) mutable { a(); }});
    } else {
      action();
    }
  }
  void Wait(Pending pending, std::function<void(bool yes)> then = {});
  void ShowMessage(std::vector<Message> lines, const char* context,
                   std::function<void(bool)> then = {});
  void RunSteps();
  void RunAction(const std::function<void(bool)>& action, bool yes);
  void EndPending(bool yes);

  bool ApplyMove(const Move& move);
  bool Pause(PauseCause cause);
  void Resume(PauseCause cause);
  void TogglePause();
  void LeavePauseOutOfTheTime();
  bool CountdownTicking() const;
  void StartCountdown();
  void StopCountdown();
  void CountdownTick();
  // Gives the game going on up (asking first) for the building `make` brings,
  // or for `next`.
  void LeaveFor(std::function<std::optional<Building>()> make);
  void LeaveFor(Building next);
  void StartBuilding(std::optional<Building> next);
  void BeginBuilding();
  void LeaveTheLastGameBehind();
  void Restart();
  void AskForNumber();
  void PlayNumber(std::string_view typed);
  CivilDate Today() const;
  std::time_t WallNow() const;
  void GiveHint();
  void RefuseHint(const char* why);
  // What a move taken means for the hint: the player moved, or the reset was pressed.
  void HintAfterMove(const Move& move);
  void ClearHint();
  void ShowRecords();
  void End(Outcome outcome);
  void ReadRecords(RecordsWork work);
  void WriteRecords();

  SessionView& view_;
  Game game_{*this};
  Building building_;
  const HintFinder* hints_ = nullptr;
  BuildingSource* buildings_ = nullptr;
  Difficulty difficulty_ = Difficulty::Normal;
  std::string typed_;  // the text of the input last answered with OK
  std::string recordsPath_;
  std::function<std::time_t()> wallClock_;
  RecordsReader* recordsReader_ = nullptr;
  // Reads of S under way: the game waits for them as for a message.
  int recordsHolding_ = 0;
  // Lines of ended games in the order they ended, each written once every line
  // before it has been; a won game's waits until its best time has been read.
  struct UnwrittenLine {
    std::string line;
    bool readingBest = false;
  };
  std::deque<UnwrittenLine> unwritten_;
  // Answers of an earlier run (before Quit) do nothing.
  std::uint64_t recordsRun_ = 0;
  std::int64_t nowMs_ = 0;

  Pending pending_;
  std::function<void(bool)> afterPending_;
  std::deque<Step> steps_;

  ArrowPresses arrows_;
  std::int64_t buildingSinceMs_ = 0;     // presses made before it belong to an earlier building
  std::int64_t pressesUsableSince_ = 0;  // presses grow old only from here

  std::uint8_t pauseCauses_ = 0;
  std::int64_t pausedSince_ = 0;
  bool countdownRunning_ = false;    // from the escape message's answer to the win or time-up
  std::int64_t countdownSince_ = 0;  // when the countdown last started running or went on
  // The milliseconds of the current second still to go when it last started or was paused.
  std::int32_t countdownMsLeft_ = kCountdownSecondMs;

  std::vector<MarkedCell> mark_;
  std::int64_t markShownMs_ = 0;
  MarkedCell markPlayer_;   // where the player stood when the mark came
  bool markMoved_ = false;  // the player has moved since: the mark goes
  std::optional<Message> note_;
  const char* noteContext_ = kGameTextContext;
  bool noteIsAdvice_ = false;  // the reset comes next (else: why no hint)
  std::int64_t noteGoesAtMs_ = 0;
  bool over_ = false;
};

}  // namespace quarvent
