// The soak's events, its recording presentation and the invariants it checks.
#include "tests/soak/soak.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <utility>

#include "devtools/map_tools.h"
#include "game/arrow.h"
#include "game/arrow_presses.h"
#include "game/key_polling.h"
#include "game/level.h"
#include "game/rules.h"
#include "game/texts.h"
#include "solver/plan.h"

namespace quarvent::soak {
namespace {

// The most presentation calls one step of a move makes (a trap with its five
// messages is the most), and the most cells a press can move the player.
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

// Counts what the rules ask of the window and keeps the window state they set.
class SoakPresentation : public Presentation {
 public:
  void PlaySound(std::string_view fileName, SoundWait wait) override {
    ++calls;
    if (fileName == sound_files::kEscapeStarts) ++escapeStarts;
    lastSound = std::string(fileName) + (wait == SoundWait::Sync ? " sync" : " async");
  }
  void StopSound(SoundWait) override { ++calls; }
  void ShowMessage(std::string_view text) override {
    ++calls;
    if (text == texts::kTrap.front()) ++traps;
    lastMessage = text;
  }
  void Show(Shown part) override {
    ++calls;
    shown[static_cast<std::size_t>(part)] = true;
    if (part == Shown::WinBanner) ++wins;
  }
  void SetTimerEnabled(GameTimer timer, bool enabled) override {
    ++calls;
    (timer == GameTimer::KeyPolling ? keyPolling : countdownRunning) = enabled;
  }
  void ShowCountdown(int seconds) override {
    ++calls;
    countdownShown = seconds;
  }
  void EndProgram() override {
    ++calls;
    ++ends;
    endSequence = lastSound + " " + lastMessage;
  }
  bool Shows(Shown part) const { return shown[static_cast<std::size_t>(part)]; }

  std::uint64_t calls = 0;
  std::uint64_t escapeStarts = 0;
  std::uint64_t traps = 0;
  std::uint64_t wins = 0;
  std::array<bool, 4> shown{};
  std::uint64_t ends = 0;
  bool keyPolling = true;  // Timer2 runs from the window's start
  bool countdownRunning = false;
  int countdownShown = kCountdownSeconds;
  // The last sound and message before the program was ended.
  std::string lastSound;
  std::string lastMessage;
  std::string endSequence;
};

int CountPlayerCells(const TMap& map) {
  return static_cast<int>(std::count(map.Cells().begin(), map.Cells().end(), cellPlayer));
}

bool IsCellCode(Cell cell) { return cell >= cellTrigger && cell <= cellExit; }

class Soak {
 public:
  Soak(std::uint64_t seed, std::atomic<std::uint64_t>* progress)
      : random_(seed), progress_(progress) {}

  SoakReport Run(std::uint64_t events) {
    NewGame();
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

  void Fail(const std::string& what) {
    if (!report_.failure.empty()) return;
    const GameState& s = game_->State();
    std::ostringstream text;
    text << what << " (game " << report_.games << ", player at " << s.PlayerX << "," << s.PlayerY
         << ", escape " << s.EscapePhase << ", input " << s.InputEnabled << ", countdown "
         << s.Countdown << ")";
    report_.failure = text.str();
  }

  void NewGame() {
    Tally();
    presentation_ = std::make_unique<SoakPresentation>();
    game_ = std::make_unique<Game>(*presentation_);
    game_->NewGame();
    ++report_.games;
    eventsThisGame_ = 0;
    endedAt_.reset();
    playerCovered_ = false;
    wasEscape_ = false;
    endedByWin_ = false;
    frozenAt_.reset();
    presses_.Clear();
    const std::uint64_t style = Below(10);
    style_ = style < 3   ? Style::Wander
             : style < 7 ? Style::FollowPlan
                         : Style::FollowPlanThenWander;
    nextPlanKey_ = 0;
  }

  // Adds the finished game's counts to the report.
  void Tally() {
    if (presentation_ == nullptr) return;
    report_.traps += presentation_->traps;
    report_.escapes += presentation_->escapeStarts;
    report_.wins += presentation_->wins;
    presentation_.reset();
  }

  void OneEvent() {
    ++eventsThisGame_;
    if (eventsThisGame_ > kEventsPerGame ||
        (endedAt_ && eventsThisGame_ > *endedAt_ + kEventsAfterTheEnd)) {
      NewGame();
    }
    // In ten-thousandths: map edits, reset clicks, countdown ticks; the rest
    // are key-polling ticks. A game that follows the plan is disturbed less.
    const bool planned = FollowingThePlan();
    const std::uint64_t edits = planned ? 5 : 150;
    const std::uint64_t resets = edits + (planned ? 1 : 100);
    const std::uint64_t ticks = resets + 100;
    const std::uint64_t pick = Below(10'000);
    if (pick < edits) {
      MapEdit();
    } else if (pick < resets && presentation_->Shows(Shown::ResetButton)) {
      ResetClick();
    } else if (pick >= resets && pick < ticks && presentation_->countdownRunning) {
      CountdownTick();
    } else if (planned && (pick < ticks || pick >= ticks + 5)) {
      PlanStep();
    } else {
      ArrowTick();
    }
  }

  bool FollowingThePlan() const {
    if (style_ == Style::Wander || nextPlanKey_ >= plan_.size()) return false;
    return style_ == Style::FollowPlan || !game_->State().EscapePhase;
  }

  // The plan's next key: a press of one arrow in one key-polling tick, or a click
  // on the reset picture. A tick now and then passes without a press.
  void PlanStep() {
    if (Chance(3000)) return ArrowTick({});
    const solver::Key key = plan_[nextPlanKey_++];
    if (key.IsReset()) {
      if (presentation_->Shows(Shown::ResetButton)) ResetClick();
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

  // One key-polling tick, exactly as the window runs it, with these arrows
  // pressed since the last tick, in a random order, some at the same moment.
  // Presses that the tick leaves waiting move at later ticks.
  void ArrowTick(const std::array<bool, 4>& pressed) {
    ++report_.arrowTicks;
    tickMs_ += 10;
    std::array<Arrow, 4> order = kArrows;
    std::shuffle(order.begin(), order.end(), random_);
    std::int64_t madeMs = tickMs_ - 9;
    for (const Arrow arrow : order) {
      if (!pressed[static_cast<std::size_t>(arrow)]) continue;
      if (Chance(5000)) madeMs += static_cast<std::int64_t>(Below(3));
      presses_.Add(arrow, madeMs);
    }
    GameState& s = game_->State();
    // The rules switch key polling off only while their messages are open.
    if (!presentation_->keyPolling) return Fail("key polling left off after the rules' messages");
    if (!s.InputEnabled) return;  // key polling does nothing more

    // Each press is checked on its own: from the position the press found to
    // the position the next press (or the end of the tick) finds.
    std::optional<Arrow> current;
    std::array<bool, 4> movedThisTick{};
    int fromX = 0, fromY = 0;
    bool inputWasOn = true;
    std::uint64_t callsBefore = 0;
    const auto finishMove = [&] {
      if (!current) return;
      CheckMove(*current, fromX, fromY, presentation_->calls - callsBefore);
      // A win earlier in this tick turned input off: no later press moves.
      if (!inputWasOn && (s.PlayerX != fromX || s.PlayerY != fromY)) {
        Fail("a move after a win in the same tick");
      }
    };
    presses_.StartTick(tickMs_, 0);
    MoveByArrowPresses(*game_, [&]() -> std::optional<Arrow> {
      finishMove();
      current = presses_.TakeNext();
      if (!current) return current;
      bool& moved = movedThisTick[static_cast<std::size_t>(*current)];
      if (moved) Fail("one arrow moved twice in one tick");
      moved = true;
      fromX = s.PlayerX;
      fromY = s.PlayerY;
      inputWasOn = s.InputEnabled;
      callsBefore = presentation_->calls;
      return current;
    });
    finishMove();
  }

  void CheckMove(Arrow arrow, int fromX, int fromY, std::uint64_t calls) {
    const GameState& s = game_->State();
    const CellOffset d = StepOf(arrow);
    const int dx = s.PlayerX - fromX;
    const int dy = s.PlayerY - fromY;
    // Along the arrow or not at all: dx = k * d.dx and dy = k * d.dy for one k >= 0.
    const int cells = std::abs(dx) + std::abs(dy);
    if (dx != cells * d.dx || dy != cells * d.dy) {
      return Fail("a press moved the player other than along its arrow");
    }
    if (cells > kLongestPossibleSlide) return Fail("a slide ran longer than the board");
    if (calls > kCallsPerStep * static_cast<std::uint64_t>(cells + 1)) {
      return Fail("one press made " + std::to_string(calls) + " presentation calls");
    }
    if (cells > 0) ++report_.moves;
    report_.longestSlide = std::max(report_.longestSlide, cells);
  }

  void ResetClick() {
    ++report_.resets;
    game_->ResetDoors();
    playerCovered_ = false;  // the reset writes the player's cell again
  }

  // The countdown timer's tick. At zero the timer stops and the game ends with
  // its game-over sound and message, then the end of the program.
  void CountdownTick() {
    ++report_.countdownTicks;
    const std::uint64_t endsBefore = presentation_->ends;
    game_->CountdownTick();
    if (presentation_->countdownShown != game_->State().Countdown) {
      return Fail("the digits do not show the countdown");
    }
    if (presentation_->ends == endsBefore) return;
    if (presentation_->ends > 1) return Fail("the program was ended twice");
    if (presentation_->countdownRunning) return Fail("the countdown runs on after the end");
    const std::string expected =
        std::string(sound_files::kGameOver) + " sync " + std::string(texts::kGameOver);
    if (presentation_->endSequence != expected) {
      return Fail("the game ended after \"" + presentation_->endSequence + "\"");
    }
    ++report_.timeUps;
    endedAt_ = eventsThisGame_;
  }

  void MapEdit() {
    ++report_.edits;
    const GameState& s = game_->State();
    const std::uint64_t tool = Below(1000);
    if (tool < 4) {
      game_->CloseAllDoorsButOne();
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
    if (Chance(5000)) {
      devtools::ToggleWall(*game_, *cell);
    } else {
      devtools::ToggleClosedDoor(*game_, *cell);
    }
    if (cell->x == s.PlayerX && cell->y == s.PlayerY) playerCovered_ = true;
  }

  void CheckInvariants() {
    const GameState& s = game_->State();
    if (s.TemplateMap != template_) return Fail("the template changed");
    if (wasEscape_ && !s.EscapePhase) return Fail("the escape phase ended");
    wasEscape_ = s.EscapePhase;
    if (presentation_->escapeStarts > 1) return Fail("a second escape phase started");
    if (presentation_->wins > 1) return Fail("a second win");
    if (presentation_->wins > 0 && presentation_->Shows(Shown::WinBanner) && s.InputEnabled) {
      return Fail("input still on after a win");
    }
    if (endedAt_ && presentation_->wins > 0 && !endedByWin_) {
      return Fail("a win after the time had run out");
    }
    if (presentation_->wins > 0 && !endedAt_) {
      endedAt_ = eventsThisGame_;
      endedByWin_ = true;
    }
    // Once input is off (a win, or the time has run out) the player stays put.
    if (!s.InputEnabled) {
      if (!frozenAt_) frozenAt_ = std::pair(s.PlayerX, s.PlayerY);
      if (*frozenAt_ != std::pair(s.PlayerX, s.PlayerY)) return Fail("a move with input off");
    }
    if (presentation_->Shows(Shown::Key) != s.EscapePhase ||
        presentation_->Shows(Shown::CountdownPanel) != s.EscapePhase) {
      return Fail("key and countdown panel do not show exactly in the escape phase");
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
  // The presses waiting for the next tick, and the clock of the ticks.
  ArrowPresses presses_;
  std::int64_t tickMs_ = 0;
  std::size_t nextPlanKey_ = 0;
  std::mt19937_64 random_;
  std::atomic<std::uint64_t>* progress_;
  std::unique_ptr<SoakPresentation> presentation_;
  std::unique_ptr<Game> game_;
  SoakReport report_;
  std::uint64_t eventsThisGame_ = 0;
  std::optional<std::uint64_t> endedAt_;
  bool endedByWin_ = false;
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
