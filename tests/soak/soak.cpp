// The soak's events, its counting view and the invariants it checks.
#include "tests/soak/soak.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "devtools/map_tools.h"
#include "game/arrow.h"
#include "game/level.h"
#include "game/rules.h"
#include "game/texts.h"
#include "session/session.h"
#include "solver/plan.h"

namespace quarvent::soak {
namespace {

// The most view calls one step of a move makes, and the most cells a press can
// move the player.
constexpr std::uint64_t kCallsPerStep = 16;
constexpr int kLongestPossibleSlide = std::max(BoardWidth, BoardHeight) - 1;
// A game is given up for a new one after this many events, so a player walled
// in by edits does not hold the rest of the run.
constexpr std::uint64_t kEventsPerGame = 20'000;
// Events after a win or a lost game, before the next game: input must stay off.
constexpr std::uint64_t kEventsAfterTheEnd = 50;

// How a game is played. Random presses seldom close all 24 doors, so most games
// follow the solver's winning plan, with random events mixed in that may or
// may not throw it off, and some leave the plan once the countdown runs.
enum class Style { Wander, FollowPlan, FollowPlanThenWander };

// Counts what the session tells its view and keeps the window state it sets.
class SoakView : public SessionView {
 public:
  void PlaySound(std::string_view fileName) override {
    ++calls;
    if (fileName == sound_files::kEscapeStarts) ++escapeStarts;
  }
  void StopSound() override { ++calls; }
  void Show(Shown part) override {
    ++calls;
    shown[static_cast<std::size_t>(part)] = true;
    if (part == Shown::WinBanner) ++wins;
  }
  void ShowCountdown(int seconds) override {
    ++calls;
    countdownShown = seconds;
  }
  void BuildingStarts() override {
    ++calls;
    shown = {};
    countdownShown = kCountdownSeconds;
    ++buildings;
  }
  bool Shows(Shown part) const { return shown[static_cast<std::size_t>(part)]; }

  std::uint64_t calls = 0;
  std::uint64_t escapeStarts = 0;
  std::uint64_t wins = 0;
  std::uint64_t buildings = 0;
  std::array<bool, 4> shown{};
  int countdownShown = kCountdownSeconds;
};

int CountPlayerCells(const TMap& map) {
  return static_cast<int>(std::count(map.Cells().begin(), map.Cells().end(), cellPlayer));
}

bool IsCellCode(Cell cell) { return cell >= cellTrigger && cell <= cellExit; }

std::string PendingText(const Pending& pending) {
  if (pending.kind == Pending::Kind::Sound) return "held " + std::string(pending.sound);
  std::string text;
  for (const Message& line : pending.lines) text += Render(line);
  return text;
}

class Soak {
 public:
  Soak(std::uint64_t seed, std::atomic<std::uint64_t>* progress)
      : random_(seed), progress_(progress) {}

  SoakReport Run(std::uint64_t events) {
    NewSession();
    while (report_.events < events && report_.failure.empty()) {
      ++report_.events;
      if (progress_ != nullptr) progress_->store(report_.events, std::memory_order_relaxed);
      OneEvent();
      if (report_.failure.empty()) CheckInvariants();
      if (!report_.failure.empty()) report_.failedAtEvent = report_.events;
    }
    Tally();
    return report_;
  }

 private:
  std::uint64_t Below(std::uint64_t n) { return random_() % n; }
  bool Chance(std::uint64_t inTenThousand) { return Below(10'000) < inTenThousand; }
  const GameState& S() const { return session_->State(); }

  void Fail(const std::string& what) {
    if (!report_.failure.empty()) return;
    const GameState& s = S();
    std::ostringstream text;
    text << what << " (game " << report_.games << ", player at " << s.PlayerX << "," << s.PlayerY
         << ", escape " << s.EscapePhase << ", input " << s.InputEnabled << ", countdown "
         << s.Countdown << ")";
    report_.failure = text.str();
  }

  // A run of the program: the built-in building ends it at game over.
  void NewSession() {
    Tally();
    view_ = std::make_unique<SoakView>();
    session_ = std::make_unique<Session>(*view_);
    Building building;
    building.level = template_;
    session_->Start(std::move(building), nowMs_);
    NewGame();
  }

  // The opening message is open: the game begins when the player reads it.
  void NewGame() {
    ++report_.games;
    eventsThisGame_ = 0;
    endedAt_.reset();
    playerCovered_ = false;
    wasEscape_ = false;
    endedByWin_ = false;
    frozenAt_.reset();
    winsBefore_ = view_->wins;
    escapesBefore_ = view_->escapeStarts;
    gameOver_.clear();
    const std::uint64_t style = Below(10);
    style_ = style < 3   ? Style::Wander
             : style < 7 ? Style::FollowPlan
                         : Style::FollowPlanThenWander;
    nextPlanKey_ = 0;
  }

  // Adds the finished run's counts to the report.
  void Tally() {
    if (view_ == nullptr) return;
    report_.escapes += view_->escapeStarts;
    report_.wins += view_->wins;
    view_.reset();
  }

  // Another building by the N key, with presses made just before it: none of
  // them may move the new building's player.
  void NextBuilding() {
    AnswerAll();
    if (session_->Over()) return NewSession();
    const std::uint64_t buildings = view_->buildings;
    session_->PressArrow(Arrow::Up, nowMs_, nowMs_);
    session_->PressArrow(Arrow::Left, nowMs_, nowMs_);
    answerYes_ = true;
    session_->PressKey(GameKey::NextBuilding, nowMs_);
    AnswerAll();
    if (view_->buildings != buildings + 1) return Fail("N did not start another building");
    NewGame();
    nowMs_ += 10;
    session_->KeyPollingTick(nowMs_);
    if (S().PlayerX != kStartX || S().PlayerY != kStartY) {
      return Fail("a press made before the building began moved its player");
    }
  }

  void OneEvent() {
    ++eventsThisGame_;
    if (session_->Over()) return NewSession();
    if (eventsThisGame_ > kEventsPerGame ||
        (endedAt_ && eventsThisGame_ > *endedAt_ + kEventsAfterTheEnd)) {
      return NextBuilding();
    }
    // Something pending is mostly answered at once; meanwhile the clock and the
    // countdown run on and presses queue up, as behind an open message.
    if (session_->Waiting().kind != Pending::Kind::None && Chance(7000)) return AnswerOne();
    // In ten-thousandths: map edits, reset clicks, countdown ticks, other keys;
    // the rest are key-polling ticks. A game that follows the plan is disturbed less.
    const bool planned = FollowingThePlan();
    const std::uint64_t edits = planned ? 5 : 150;
    const std::uint64_t resets = edits + (planned ? 1 : 100);
    const std::uint64_t ticks = resets + 100;
    const std::uint64_t keys = ticks + 10;
    const std::uint64_t pick = Below(10'000);
    if (pick < edits) {
      MapEdit();
    } else if (pick < resets && view_->Shows(Shown::ResetButton)) {
      ResetClick();
    } else if (pick >= resets && pick < ticks && session_->MsToNextSecond(nowMs_)) {
      CountdownTick();
    } else if (pick >= ticks && pick < keys) {
      OtherKey();
    } else if (planned && (pick < ticks || pick >= keys + 5)) {
      PlanStep();
    } else {
      ArrowTick();
    }
  }

  void AnswerOne() {
    const Pending pending = session_->Waiting();
    const std::string text = PendingText(pending);
    if (text == std::string(texts::kTrap.front())) ++report_.traps;
    if (!gameOver_.empty() || pending.sound == sound_files::kGameOver) gameOver_.push_back(text);
    if (pending.kind == Pending::Kind::Sound) {
      session_->SoundEnded(nowMs_);
    } else {
      session_->Answer(answerYes_, nowMs_);
    }
    if (gameOver_.size() == 2 && session_->Over()) {
      if (gameOver_ != std::vector<std::string>{"held " + std::string(sound_files::kGameOver),
                                                std::string(texts::kGameOver)}) {
        return Fail("the game ended after \"" + gameOver_[0] + "\" and \"" + gameOver_[1] + "\"");
      }
    }
  }

  void AnswerAll() {
    for (int i = 0; session_->Waiting().kind != Pending::Kind::None && report_.failure.empty();
         ++i) {
      if (i > 100) return Fail("the session keeps asking");
      AnswerOne();
    }
  }

  // P, F1, S and H: the pause, the controls, the records and a hint; and N,
  // which asks before it gives up a game going on.
  void OtherKey() {
    static constexpr std::array<GameKey, 4> kKeys = {GameKey::Pause, GameKey::Help,
                                                     GameKey::Records, GameKey::NextBuilding};
    const GameKey key = kKeys[Below(kKeys.size())];
    answerYes_ = Chance(3000);
    const std::uint64_t buildings = view_->buildings;
    session_->PressKey(key, nowMs_);
    if (key == GameKey::Pause && Chance(5000)) session_->PressKey(GameKey::Pause, nowMs_);
    AnswerAll();
    if (view_->buildings != buildings) NewGame();
  }

  bool FollowingThePlan() const {
    if (style_ == Style::Wander || nextPlanKey_ >= plan_.size()) return false;
    return style_ == Style::FollowPlan || !S().EscapePhase;
  }

  // The plan's next key: a press of one arrow in one key-polling tick, or a click
  // on the reset picture. A tick now and then passes without a press.
  void PlanStep() {
    if (Chance(3000)) return ArrowTick({});
    // The plan goes on once the messages have been read, and not while paused.
    AnswerAll();
    if (session_->Paused()) session_->PressKey(GameKey::Pause, nowMs_);
    const solver::Key key = plan_[nextPlanKey_++];
    if (key.IsReset()) {
      if (view_->Shows(Shown::ResetButton)) ResetClick();
      return;
    }
    std::array<bool, 4> pressed{};
    pressed[static_cast<std::size_t>(key.ArrowKey())] = true;
    ArrowTick(pressed);
  }

  // Mostly one arrow at a time, held in one direction for a while, so the
  // player gets about the board; now and then several arrows in one tick.
  void ArrowTick() {
    if (Chance(1500)) heading_ = static_cast<Arrow>(Below(4));
    std::array<bool, 4> pressed{};
    if (Chance(9000)) {
      pressed[static_cast<std::size_t>(heading_)] = Chance(6000);
    } else {
      for (bool& key : pressed) key = Chance(5000);
    }
    ArrowTick(pressed);
  }

  // One key-polling tick, as the window runs it, with these arrows pressed
  // since the last tick, in a random order, some at the same moment. Presses
  // that the tick leaves waiting move at later ticks.
  void ArrowTick(const std::array<bool, 4>& pressed) {
    ++report_.arrowTicks;
    nowMs_ += 10;
    std::array<Arrow, 4> order = kArrows;
    std::shuffle(order.begin(), order.end(), random_);
    std::int64_t madeMs = nowMs_ - 9;
    int presses = 0;
    Arrow only = Arrow::Down;
    for (const Arrow arrow : order) {
      if (!pressed[static_cast<std::size_t>(arrow)]) continue;
      if (Chance(5000)) madeMs += static_cast<std::int64_t>(Below(3));
      session_->PressArrow(arrow, madeMs, nowMs_);
      ++presses;
      only = arrow;
    }
    const GameState& s = S();
    const bool waiting = session_->Waiting().kind != Pending::Kind::None;
    const int fromX = s.PlayerX;
    const int fromY = s.PlayerY;
    const std::uint64_t callsBefore = view_->calls;
    session_->KeyPollingTick(nowMs_);
    const int dx = s.PlayerX - fromX;
    const int dy = s.PlayerY - fromY;
    const int cells = std::abs(dx) + std::abs(dy);
    if (waiting && cells > 0) return Fail("a move while a message was open");
    if (cells > 0) ++report_.moves;
    // A tick moves each arrow once at most; with one press waiting, along it.
    if (presses == 1 && waitingBefore_ == 0 && cells > 0) {
      const CellOffset d = StepOf(only);
      if (dx != cells * d.dx || dy != cells * d.dy) {
        return Fail("a press moved the player other than along its arrow");
      }
      if (cells > kLongestPossibleSlide) return Fail("a slide ran longer than the board");
      report_.longestSlide = std::max(report_.longestSlide, cells);
    }
    const std::uint64_t calls = view_->calls - callsBefore;
    if (calls > kCallsPerStep * static_cast<std::uint64_t>(cells + 4)) {
      return Fail("one tick made " + std::to_string(calls) + " calls of the view");
    }
    waitingBefore_ = session_->WaitingPresses();
  }

  void ResetClick() {
    const std::int32_t before = S().ResetsUsed;
    session_->PressKey(GameKey::Reset, nowMs_);
    if (S().ResetsUsed == before) return;
    ++report_.resets;
    playerCovered_ = false;  // the reset writes the player's cell again
  }

  // The countdown's next second falls due. At zero the game ends with its
  // game-over sound and message, then the end of the program.
  void CountdownTick() {
    ++report_.countdownTicks;
    nowMs_ += *session_->MsToNextSecond(nowMs_);
    const bool lastSecond = S().Countdown == 1;
    session_->CountdownTimerFired(nowMs_);
    if (view_->countdownShown != S().Countdown) return Fail("the digits do not show the countdown");
    if (!lastSecond) return;
    if (session_->MsToNextSecond(nowMs_)) return Fail("the countdown runs on after the end");
    ++report_.timeUps;
    endedAt_ = eventsThisGame_;
  }

  void MapEdit() {
    ++report_.edits;
    const GameState& s = S();
    const std::uint64_t tool = Below(1000);
    if (tool < 4) {
      session_->Edit(Move{Move::Kind::CloseAllDoorsButOne}, nowMs_);
      if (s.PlayerX == 23 && s.PlayerY == 32) playerCovered_ = true;
      return;
    }
    if (tool < 6) {
      const auto lines = devtools::ExportBoard(s);
      const auto listed =
          std::count_if(s.LiveMap.Cells().begin(), s.LiveMap.Cells().end(),
                        [](Cell c) { return c == cellWall || c == cellClosedDoor; });
      if (lines.size() != static_cast<std::size_t>(listed) + 1) Fail("the export lost cells");
      return;
    }
    // A mouse press anywhere on the paint box, also beside the board.
    const int px = static_cast<int>(Below(400)) - 20;
    const int py = static_cast<int>(Below(560)) - 20;
    const auto cell = devtools::CellAtPixel(px, py);
    if (!cell) return;
    const devtools::CellEdit edit =
        Chance(5000) ? devtools::WallEdit(*cell) : devtools::ClosedDoorEdit(*cell);
    const TMap before = s.LiveMap;
    session_->Edit(edit.move, nowMs_);
    if (s.LiveMap != before && cell->x == s.PlayerX && cell->y == s.PlayerY) playerCovered_ = true;
  }

  void CheckInvariants() {
    const GameState& s = S();
    // Behind the opening message the board is blank: no game yet.
    if (!s.InputEnabled && s.Countdown == 0) {
      if (session_->Waiting().kind == Pending::Kind::None && !session_->Over()) {
        return Fail("no game after the opening message");
      }
      return;
    }
    if (s.TemplateMap != template_) return Fail("the template changed");
    if (wasEscape_ && !s.EscapePhase) return Fail("the escape phase ended");
    wasEscape_ = s.EscapePhase;
    if (view_->escapeStarts > escapesBefore_ + 1) return Fail("a second escape phase started");
    const std::uint64_t wins = view_->wins - winsBefore_;
    if (wins > 1) return Fail("a second win");
    if (wins > 0 && s.InputEnabled) return Fail("input still on after a win");
    if (endedAt_ && wins > 0 && !endedByWin_) return Fail("a win after the time had run out");
    if (wins > 0 && !endedAt_) {
      endedAt_ = eventsThisGame_;
      endedByWin_ = true;
    }
    // Once input is off (a win, or the time has run out) the player stays put.
    if (!s.InputEnabled) {
      if (!frozenAt_) frozenAt_ = std::pair(s.PlayerX, s.PlayerY);
      if (*frozenAt_ != std::pair(s.PlayerX, s.PlayerY)) return Fail("a move with input off");
    }
    // The key shows with the escape phase, the countdown once its message is read.
    const bool settled = session_->Waiting().kind == Pending::Kind::None;
    if (view_->Shows(Shown::Key) != s.EscapePhase ||
        (settled && view_->Shows(Shown::CountdownPanel) != s.EscapePhase)) {
      return Fail("key and countdown panel do not show exactly in the escape phase");
    }
    if (settled && view_->Shows(Shown::ResetButton) != s.ResetButtonShown) {
      return Fail("the reset button shows other than from the trap on");
    }
    if (!s.EscapePhase && s.Countdown != kCountdownSeconds) {
      return Fail("the countdown ran before the escape phase");
    }
    if (s.Countdown < 0) return Fail("the countdown went below zero");
    if (!OnBoard(s.PlayerX, s.PlayerY)) return Fail("the player left the board");
    for (const Cell cell : s.LiveMap.Cells()) {
      if (!IsCellCode(cell)) return Fail("a cell holds " + std::to_string(cell));
    }
    const int players = CountPlayerCells(s.LiveMap);
    if (players > 1) return Fail("two player cells");
    if (players == 1 && s.LiveMap(s.PlayerX, s.PlayerY) != cellPlayer) {
      return Fail("the player cell is not where the player is");
    }
    if (players == 0 && !playerCovered_) return Fail("the player cell vanished without an edit");
    if (players == 1) playerCovered_ = false;  // shown again: a move or a reset
  }

  const TMap template_ = BuildLevel();
  const std::vector<solver::Key> plan_ = solver::Solve(template_, {kStartX, kStartY}).plan->keys;
  Style style_ = Style::Wander;
  std::int64_t nowMs_ = 0;
  std::size_t nextPlanKey_ = 0;
  std::mt19937_64 random_;
  std::atomic<std::uint64_t>* progress_;
  std::unique_ptr<SoakView> view_;
  std::unique_ptr<Session> session_;
  SoakReport report_;
  std::uint64_t eventsThisGame_ = 0;
  std::uint64_t winsBefore_ = 0;
  std::uint64_t escapesBefore_ = 0;
  std::optional<std::uint64_t> endedAt_;
  bool endedByWin_ = false;
  bool answerYes_ = false;
  std::size_t waitingBefore_ = 0;  // presses still waiting after the last tick
  std::vector<std::string> gameOver_;
  std::optional<std::pair<int, int>> frozenAt_;
  bool playerCovered_ = false;
  bool wasEscape_ = false;
  Arrow heading_ = Arrow::Up;
};

}  // namespace

SoakReport RunSoak(std::uint64_t events, std::uint64_t seed, std::atomic<std::uint64_t>* progress) {
  return Soak(seed, progress).Run(events);
}

std::string Summary(const SoakReport& r) {
  std::ostringstream text;
  text << r.events << " events in " << r.games << " games: " << r.arrowTicks << " key ticks, "
       << r.moves << " moves (longest " << r.longestSlide << " cells), " << r.traps << " traps, "
       << r.escapes << " escapes, " << r.wins << " wins, " << r.timeUps << " lost on time, "
       << r.countdownTicks << " countdown ticks, " << r.resets << " resets, " << r.edits
       << " map edits";
  return text.str();
}

}  // namespace quarvent::soak
