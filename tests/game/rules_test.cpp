// The move rule, the trap, doors, the escape phase, the win and the reset.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/level.h"
#include "game/rules.h"
#include "tests/support/escape_phase.h"
#include "tests/support/place_player.h"

namespace quarvent {
namespace {

using Events = std::vector<std::string>;

// Writes down the moments the rules report, in order.
struct EventLog : RuleEvents {
  Events events;
  void DoorClosed() override { events.push_back("door closed"); }
  void TrapSprung() override { events.push_back("trap"); }
  void EscapeStarted() override { events.push_back("escape"); }
  void DoorsReset() override { events.push_back("doors reset"); }
  void Won() override { events.push_back("won"); }
  Events Take() { return std::exchange(events, {}); }
};

class RulesTest : public ::testing::Test {
 protected:
  RulesTest() { game.NewGame(); }

  GameState& s() { return game.State(); }

  void PlaceAt(int x, int y) { testing::PlacePlayer(s(), x, y); }
  void Step(Arrow arrow) { EXPECT_TRUE(game.Apply(Move::StepTo(arrow), 0)); }
  void Up() { Step(Arrow::Up); }
  void Down() { Step(Arrow::Down); }
  void Left() { Step(Arrow::Left); }
  void Right() { Step(Arrow::Right); }
  void Reset() { game.Apply(Move::PressReset(), 0); }

  void SpringTrap() {
    PlaceAt(16, 36);
    Up();
    recorder.Take();
  }
  // Closes every door except the one of (4..6, 10), which (5, 11) faces.
  void CloseAllDoorsButTheOneAbove511() {
    for (int x = 0; x < BoardWidth; ++x)
      for (int y = 0; y < BoardHeight; ++y)
        if (s().LiveMap(x, y) == cellOpenDoor && y != 10) s().LiveMap(x, y) = cellClosedDoor;
    for (int x : {18, 27}) s().LiveMap(x, 10) = cellClosedDoor;  // doors 14 and 21
  }
  // The escape phase as the player finds it once its message is read: the level door open.
  void StartEscapePhase() {
    testing::BringToEscapePhase(game);
    game.OpenLevelDoor();
    recorder.Take();
  }
  void ExpectPlayerAt(int x, int y) {
    EXPECT_EQ(s().PlayerX, x);
    EXPECT_EQ(s().PlayerY, y);
    EXPECT_EQ(s().LiveMap(x, y), cellPlayer);
  }
  Cell LevelDoorRowCell(int x) { return s().LiveMap(x, kLevelDoorRow); }

  EventLog recorder;
  Game game{recorder};
};

TEST_F(RulesTest, NewGamePlacesThePlayerOnTheLevel) {
  TMap expected = BuildLevel();
  expected(16, 46) = cellPlayer;
  EXPECT_EQ(s().TemplateMap, BuildLevel());
  EXPECT_EQ(s().LiveMap, expected);
  EXPECT_EQ(s().PlayerX, 16);
  EXPECT_EQ(s().PlayerY, 46);
  EXPECT_EQ(s().Countdown, 60);
  EXPECT_FALSE(s().EscapePhase);
  EXPECT_TRUE(s().InputEnabled);
  EXPECT_TRUE(recorder.events.empty());
}

struct BlockedCase {
  const char* what;
  int fromX, fromY;
  Arrow arrow;
};

void PrintTo(const BlockedCase& c, std::ostream* os) { *os << c.what; }

class BlockedMoveTest : public RulesTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedMoveTest, ChangesNothing) {
  const BlockedCase c = GetParam();
  PlaceAt(c.fromX, c.fromY);
  const TMap before = s().LiveMap;
  Step(c.arrow);
  ExpectPlayerAt(c.fromX, c.fromY);
  EXPECT_EQ(s().LiveMap, before);
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_FALSE(game.CanUndo());  // nothing happened that could be taken back
}

// Edge cases read no cell off the board: debug builds abort on such a read.
INSTANTIATE_TEST_SUITE_P(Moves, BlockedMoveTest,
                         ::testing::Values(BlockedCase{"left edge", 0, 0, Arrow::Left},
                                           BlockedCase{"top edge", 0, 0, Arrow::Up},
                                           BlockedCase{"right edge", 33, 49, Arrow::Right},
                                           BlockedCase{"bottom edge", 33, 49, Arrow::Down},
                                           BlockedCase{"corridor wall", 13, 46, Arrow::Left},
                                           BlockedCase{"building wall", 3, 3, Arrow::Left},
                                           BlockedCase{"exit before the escape phase", 16, 47,
                                                       Arrow::Down}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

TEST_F(RulesTest, ClosedDoorAndLevelDoorBlock) {
  PlaceAt(5, 11);
  Up();  // through door 3, which closes behind the player
  Down();
  ExpectPlayerAt(5, 9);

  SpringTrap();  // the player now stands at (16, 34)
  Down();
  ExpectPlayerAt(16, 34);
  EXPECT_EQ(LevelDoorRowCell(16), cellLevelDoor);
  EXPECT_TRUE(recorder.events.empty());
}

TEST_F(RulesTest, TrapClosesTheLevelDoorAndShowsTheResetButton) {
  PlaceAt(16, 36);
  EXPECT_FALSE(s().ResetButtonShown);
  Up();
  ExpectPlayerAt(16, 34);
  for (int x = 14; x <= 19; ++x) EXPECT_EQ(LevelDoorRowCell(x), cellLevelDoor) << x;
  EXPECT_EQ(s().LiveMap(13, 35), cellWall);
  EXPECT_EQ(s().LiveMap(20, 35), cellWall);
  EXPECT_EQ(recorder.events, Events{"trap"});
  EXPECT_TRUE(s().ResetButtonShown);
  EXPECT_FALSE(s().EscapePhase);
}

TEST_F(RulesTest, WalkingThroughADoorClosesThatWholeDoor) {
  PlaceAt(5, 11);
  Up();
  ExpectPlayerAt(5, 9);
  for (int x = 4; x <= 6; ++x) EXPECT_EQ(s().LiveMap(x, 10), cellClosedDoor) << x;
  TMap expected = BuildLevel();
  for (int x = 4; x <= 6; ++x) expected(x, 10) = cellClosedDoor;
  expected(5, 9) = cellPlayer;
  EXPECT_EQ(s().LiveMap, expected);
  EXPECT_EQ(recorder.events, Events{"door closed"});
}

TEST_F(RulesTest, LastDoorStartsTheEscapePhase) {
  SpringTrap();
  CloseAllDoorsButTheOneAbove511();
  PlaceAt(5, 11);
  Up();
  EXPECT_EQ(recorder.events, (Events{"door closed", "escape"}));
  // The level door opens once the escape's message has been read.
  for (int x = 14; x <= 19; ++x) EXPECT_EQ(LevelDoorRowCell(x), cellLevelDoor) << x;
  game.OpenLevelDoor();
  for (int x = 14; x <= 19; ++x) EXPECT_EQ(LevelDoorRowCell(x), cellFloor) << x;
  EXPECT_TRUE(s().EscapePhase);
  EXPECT_TRUE(game.NoOpenDoorLeft());
  EXPECT_EQ(s().Countdown, 60);
}

TEST_F(RulesTest, EscapePhaseStartsOnlyOnce) {
  StartEscapePhase();
  Reset();
  EXPECT_FALSE(game.NoOpenDoorLeft());
  CloseAllDoorsButTheOneAbove511();
  PlaceAt(5, 11);
  recorder.Take();
  Up();
  EXPECT_TRUE(game.NoOpenDoorLeft());
  EXPECT_EQ(recorder.events, Events{"door closed"});
}

TEST_F(RulesTest, InTheEscapePhaseThePlayerSlidesThroughTheOpenRowWithoutATrap) {
  StartEscapePhase();
  PlaceAt(16, 36);
  Up();
  ExpectPlayerAt(16, 34);
  EXPECT_EQ(LevelDoorRowCell(16), cellFloor);
  EXPECT_TRUE(recorder.events.empty());
}

TEST_F(RulesTest, StepTowardsTheExitInTheEscapePhaseWins) {
  StartEscapePhase();
  PlaceAt(16, 47);
  Down();
  ExpectPlayerAt(16, 47);
  EXPECT_EQ(s().LiveMap(16, 48), cellExit);
  EXPECT_FALSE(s().InputEnabled);
  EXPECT_EQ(recorder.events, Events{"won"});
  // Input is off from the win on: no step is taken any more.
  EXPECT_FALSE(game.Apply(Move::StepTo(Arrow::Up), 0));
  ExpectPlayerAt(16, 47);
}

TEST_F(RulesTest, ResetWhileTrappedReopensTheClosedDoors) {
  SpringTrap();
  PlaceAt(5, 11);
  Up();
  recorder.Take();
  Reset();
  EXPECT_EQ(recorder.events, Events{"doors reset"});
  EXPECT_EQ(s().ResetsUsed, 1);
  TMap expected = BuildLevel();
  for (int x = 14; x <= 19; ++x) expected(x, kLevelDoorRow) = cellLevelDoor;
  expected(5, 9) = cellPlayer;
  EXPECT_EQ(s().LiveMap, expected);
  EXPECT_FALSE(s().EscapePhase);
}

TEST_F(RulesTest, ResetInTheEscapePhaseKeepsTheLevelDoorOpenAndTheClockRunning) {
  StartEscapePhase();
  s().Countdown = 42;
  Reset();
  EXPECT_EQ(recorder.events, Events{"doors reset"});
  for (int x = 14; x <= 19; ++x) EXPECT_EQ(LevelDoorRowCell(x), cellFloor) << x;
  EXPECT_EQ(s().LiveMap(5, 10), cellOpenDoor);
  EXPECT_TRUE(s().EscapePhase);
  EXPECT_EQ(s().Countdown, 42);
}

// A closed door drawn with the map tools on plain floor opens with the reset
// and counts as an open door, but walking over it closes nothing: the template
// says floor there.
TEST_F(RulesTest, DoorDrawnOnFloorOpensWithResetAndVanishesWhenWalkedOver) {
  s().LiveMap(16, 44) = cellClosedDoor;
  s().ResetButtonShown = true;
  Reset();
  EXPECT_EQ(s().LiveMap(16, 44), cellOpenDoor);
  EXPECT_FALSE(game.NoOpenDoorLeft());
  recorder.Take();
  Up();
  Up();
  ExpectPlayerAt(16, 44);
  Up();
  EXPECT_EQ(s().LiveMap(16, 44), cellFloor);
  EXPECT_TRUE(recorder.events.empty());
}

TEST_F(RulesTest, EditedWallCanBeEnteredAndThePlayerSlidesOn) {
  s().LiveMap(12, 40) = cellFloor;  // the corridor's left wall
  PlaceAt(13, 40);
  Left();
  ExpectPlayerAt(11, 40);
  EXPECT_EQ(s().LiveMap(12, 40), cellFloor);
  EXPECT_TRUE(recorder.events.empty());
}

// A wall drawn just beyond a door stops a slide on the door cell. The move
// ends there and closes the door once, instead of retrying for ever; the
// player stays visible on the door cell, and leaving it closes the door again.
TEST_F(RulesTest, SlideBlockedOnADoorCellEndsWithThePlayerShown) {
  s().LiveMap(5, 9) = cellWall;
  PlaceAt(5, 11);
  Up();
  ExpectPlayerAt(5, 10);
  EXPECT_EQ(s().LiveMap(4, 10), cellClosedDoor);
  EXPECT_EQ(s().LiveMap(6, 10), cellClosedDoor);
  EXPECT_EQ(recorder.Take(), Events{"door closed"});

  Down();
  ExpectPlayerAt(5, 11);
  for (int x = 4; x <= 6; ++x) EXPECT_EQ(s().LiveMap(x, 10), cellClosedDoor) << x;
  EXPECT_EQ(recorder.Take(), Events{"door closed"});
}

TEST_F(RulesTest, SlideBlockedOnATriggerCellSpringsTheTrapOnceWithThePlayerShown) {
  s().LiveMap(16, 34) = cellWall;
  PlaceAt(16, 36);
  Up();
  ExpectPlayerAt(16, 35);
  for (int x : {14, 15, 17, 18, 19}) EXPECT_EQ(LevelDoorRowCell(x), cellLevelDoor) << x;
  EXPECT_EQ(recorder.Take(), Events{"trap"});

  Down();  // leaving the trigger cell before the escape springs the trap again
  ExpectPlayerAt(16, 36);
  EXPECT_EQ(LevelDoorRowCell(16), cellLevelDoor);
  EXPECT_EQ(recorder.Take(), Events{"trap"});
}

// A door drawn in line with the way the player walks closes over the cell the
// player has just stepped onto; a win straight after must still show the player.
TEST(Rules, PlayerStaysShownWhenADoorClosesOverTheCellBeforeAWin) {
  TMap level = BuildLevel();
  for (int x = 4; x <= 6; ++x) level(x, 33) = cellOpenDoor;
  level(7, 33) = cellExit;
  Game game;
  game.NewGame(level);
  GameState& s = game.State();
  s.EscapePhase = true;
  testing::PlacePlayer(s, 5, 33);

  game.Apply(Move::StepTo(Arrow::Right),
             0);  // leaving (5, 33) closes (4..6, 33), then the slide reaches the exit
  EXPECT_FALSE(s.InputEnabled);
  EXPECT_EQ(s.PlayerX, 6);
  EXPECT_EQ(s.LiveMap(6, 33), cellPlayer);
  EXPECT_EQ(s.LiveMap(4, 33), cellClosedDoor);
  EXPECT_EQ(s.LiveMap(5, 33), cellClosedDoor);
}

TEST_F(RulesTest, ATemplateNeverChangesThroughAGame) {
  SpringTrap();
  PlaceAt(5, 11);
  Up();
  Reset();
  game.Apply(Move::Edit(Move::Kind::ToggleWall, 3, 7), 0);
  CloseAllDoorsButTheOneAbove511();
  PlaceAt(5, 11);
  Up();
  PlaceAt(16, 47);
  Down();
  EXPECT_FALSE(s().InputEnabled);
  EXPECT_EQ(s().TemplateMap, BuildLevel());
}

// ---- Undo and redo ----

// In each phase a step through a door is taken back: the door opens again and
// the player stands where they stood; redo closes it again with its sound.
// The countdown and the game's time are never given back.
enum class Phase { BeforeTheTrap, Trapped, Escaping };

class UndoInEachPhase : public RulesTest, public ::testing::WithParamInterface<Phase> {};

TEST_P(UndoInEachPhase, TakesAStepBackAndMakesItAgain) {
  if (GetParam() == Phase::Trapped) SpringTrap();
  if (GetParam() == Phase::Escaping) {
    StartEscapePhase();
    for (int x = 4; x <= 6; ++x) s().LiveMap(x, 10) = cellOpenDoor;  // one door to walk through
    s().Countdown = 42;
  }
  PlaceAt(5, 11);
  const TMap before = s().LiveMap;
  const GameState start = s();
  ASSERT_TRUE(game.Apply(Move::StepTo(Arrow::Up), 1000));
  const TMap after = s().LiveMap;
  recorder.Take();

  EXPECT_TRUE(game.Apply(Move::TakeBack(), 2000));
  EXPECT_EQ(s().LiveMap, before);
  ExpectPlayerAt(5, 11);
  EXPECT_EQ(s().UndosUsed, 1);
  EXPECT_FALSE(game.CanUndo());
  EXPECT_TRUE(recorder.events.empty());

  EXPECT_TRUE(game.Apply(Move::MakeAgain(), 3000));
  EXPECT_EQ(s().LiveMap, after);
  EXPECT_EQ(recorder.Take(), Events{"door closed"});
  EXPECT_FALSE(game.CanRedo());
  EXPECT_TRUE(game.CanUndo());
  // Time goes on: the first step stays the first, the countdown keeps its seconds.
  EXPECT_EQ(s().FirstMoveMs, start.FirstMoveMs.value_or(1000));
  EXPECT_EQ(s().Countdown, start.Countdown);
  EXPECT_EQ(s().EscapePhase, start.EscapePhase);
  EXPECT_EQ(s().UndosUsed, 1);
}

INSTANTIATE_TEST_SUITE_P(Phases, UndoInEachPhase,
                         ::testing::Values(Phase::BeforeTheTrap, Phase::Trapped, Phase::Escaping));

// The reset is taken back like a step: the doors close again as they were.
TEST_F(RulesTest, UndoAfterAResetClosesTheDoorsAgainThenTakesTheStepBack) {
  SpringTrap();
  PlaceAt(5, 11);
  const TMap beforeStep = s().LiveMap;
  Up();
  const TMap beforeReset = s().LiveMap;
  Reset();
  EXPECT_TRUE(game.Apply(Move::TakeBack(), 0));
  EXPECT_EQ(s().LiveMap, beforeReset);
  EXPECT_TRUE(game.Apply(Move::TakeBack(), 0));
  EXPECT_EQ(s().LiveMap, beforeStep);
  EXPECT_EQ(s().UndosUsed, 2);
  EXPECT_EQ(s().ResetsUsed, 1);  // a reset taken back was still pressed
  EXPECT_FALSE(game.Apply(Move::TakeBack(), 0));
}

// The trap, the escape and the end begin a phase that cannot be left backwards;
// a new step forgets what redo had; a map edit forgets the kept moves.
TEST_F(RulesTest, UndoStopsAtThePhaseAndForgetsRedoOnANewStepOrAnEdit) {
  Up();
  EXPECT_TRUE(game.CanUndo());
  SpringTrap();
  EXPECT_FALSE(game.CanUndo());

  PlaceAt(5, 11);
  Up();
  EXPECT_TRUE(game.Apply(Move::TakeBack(), 0));
  EXPECT_TRUE(game.CanRedo());
  Up();
  EXPECT_FALSE(game.CanRedo());
  EXPECT_TRUE(game.CanUndo());
  game.Apply(Move::Edit(Move::Kind::ToggleWall, 10, 10), 0);
  EXPECT_FALSE(game.CanUndo());

  StartEscapePhase();  // the last door closed
  EXPECT_FALSE(game.CanUndo());
  PlaceAt(16, 46);
  Up();
  EXPECT_TRUE(game.CanUndo());
  Down();
  Down();
  Down();  // the win
  ASSERT_FALSE(s().InputEnabled);
  EXPECT_FALSE(game.Apply(Move::TakeBack(), 0));
}

// Only the last thousand are kept, and keeping them allocates nothing per move.
TEST_F(RulesTest, KeepsTheLastThousandMoves) {
  SpringTrap();
  PlaceAt(5, 11);
  int kept = 0;
  for (std::size_t i = 0; i < kMostUndoSteps + 10; ++i) Step(i % 2 ? Arrow::Down : Arrow::Up);
  while (game.Apply(Move::TakeBack(), 0)) ++kept;
  EXPECT_EQ(kept, int(kMostUndoSteps));
}

}  // namespace
}  // namespace quarvent
