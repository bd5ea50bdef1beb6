// The move rule, the trap, doors, the escape phase, the win and the reset.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/level.h"
#include "game/rules.h"
#include "tests/support/escape_phase.h"
#include "tests/support/place_player.h"
#include "tests/support/recording_presentation.h"

namespace quarvent {
namespace {

using Actions = std::vector<std::string>;

const Actions kDoorClosed = {"stop sync", "play close.wav async"};

Actions TrapActions() {
  Actions actions = {"stop sync", "play doorold.wav async", "timer KeyPolling off"};
  for (const char* text :
       {"Sie sind gefangen !!!",
        "Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch laufen",
        "Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser die "
        "Leveltür) öffnen",
        "Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu entkommen",
        "Schnell sie haben keine Zeit zu verlieren"}) {
    actions.push_back(std::string("message ") + text);
  }
  actions.push_back("timer KeyPolling on");
  actions.push_back("show ResetButton");
  return actions;
}

class RulesTest : public ::testing::Test {
 protected:
  RulesTest() { game.NewGame(); }

  GameState& s() { return game.State(); }

  void PlaceAt(int x, int y) { testing::PlacePlayer(s(), x, y); }
  void Up() { game.MovePlayer(s().PlayerX, s().PlayerY - 1); }
  void Down() { game.MovePlayer(s().PlayerX, s().PlayerY + 1); }
  void Left() { game.MovePlayer(s().PlayerX - 1, s().PlayerY); }
  void Right() { game.MovePlayer(s().PlayerX + 1, s().PlayerY); }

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
  void StartEscapePhase() {
    testing::BringToEscapePhase(game);
    recorder.Take();
  }
  void ExpectPlayerAt(int x, int y) {
    EXPECT_EQ(s().PlayerX, x);
    EXPECT_EQ(s().PlayerY, y);
    EXPECT_EQ(s().LiveMap(x, y), cellPlayer);
  }
  Cell LevelDoorRowCell(int x) { return s().LiveMap(x, kLevelDoorRow); }

  testing::RecordingPresentation recorder;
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
  EXPECT_TRUE(recorder.actions.empty());
}

// A target that is not next to the player has no direction: no slide, and from
// plain floor no trap and no door.
TEST(Rules, MoveWithoutDirectionPlacesThePlayerLikeTheNewGame) {
  testing::RecordingPresentation recorder;
  Game fresh{recorder};
  fresh.State().TemplateMap = BuildLevel();
  fresh.State().LiveMap = BuildLevel();
  fresh.MovePlayer(16, 46);

  testing::RecordingPresentation unused;
  Game started{unused};
  started.NewGame();
  EXPECT_EQ(fresh.State().LiveMap, started.State().LiveMap);
  EXPECT_EQ(fresh.State().PlayerX, 16);
  EXPECT_EQ(fresh.State().PlayerY, 46);
  EXPECT_TRUE(recorder.actions.empty());
}

struct BlockedCase {
  const char* what;
  int fromX, fromY, toX, toY;
};

void PrintTo(const BlockedCase& c, std::ostream* os) { *os << c.what; }

class BlockedMoveTest : public RulesTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedMoveTest, ChangesNothing) {
  const BlockedCase c = GetParam();
  PlaceAt(c.fromX, c.fromY);
  const TMap before = s().LiveMap;
  game.MovePlayer(c.toX, c.toY);
  ExpectPlayerAt(c.fromX, c.fromY);
  EXPECT_EQ(s().LiveMap, before);
  EXPECT_TRUE(recorder.actions.empty());
}

// Edge cases read no cell off the board: debug builds abort on such a read.
INSTANTIATE_TEST_SUITE_P(
    Moves, BlockedMoveTest,
    ::testing::Values(BlockedCase{"left edge", 0, 0, -1, 0}, BlockedCase{"top edge", 0, 0, 0, -1},
                      BlockedCase{"right edge", 33, 49, 34, 49},
                      BlockedCase{"bottom edge", 33, 49, 33, 50},
                      BlockedCase{"corridor wall", 13, 46, 12, 46},
                      BlockedCase{"building wall", 3, 3, 2, 3},
                      BlockedCase{"exit before the escape phase", 16, 47, 16, 48}),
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
  EXPECT_TRUE(recorder.actions.empty());
}

TEST_F(RulesTest, TrapClosesTheLevelDoorAndExplainsTheTask) {
  PlaceAt(16, 36);
  std::vector<Cell> rowWhileMessagesShow;
  recorder.whileMessageOpen = [&](std::string_view) {
    rowWhileMessagesShow.push_back(LevelDoorRowCell(16));
  };
  Up();
  ExpectPlayerAt(16, 34);
  for (int x = 14; x <= 19; ++x) EXPECT_EQ(LevelDoorRowCell(x), cellLevelDoor) << x;
  EXPECT_EQ(s().LiveMap(13, 35), cellWall);
  EXPECT_EQ(s().LiveMap(20, 35), cellWall);
  EXPECT_EQ(recorder.actions, TrapActions());
  EXPECT_EQ(rowWhileMessagesShow, std::vector<Cell>(5, cellLevelDoor));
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
  EXPECT_EQ(recorder.actions, kDoorClosed);
}

TEST_F(RulesTest, LastDoorStartsTheEscapePhase) {
  SpringTrap();
  CloseAllDoorsButTheOneAbove511();
  PlaceAt(5, 11);
  bool rowClosedDuringMessage = false;
  recorder.whileMessageOpen = [&](std::string_view) {
    rowClosedDuringMessage = LevelDoorRowCell(14) == cellLevelDoor;
  };
  Up();
  const Actions expected = {"stop sync",
                            "play close.wav async",
                            "show Key",
                            "play danger.wav async",
                            "timer KeyPolling off",
                            "message Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der "
                            "Selbstzerstörungs-Organismus in Gang tritt",
                            "timer KeyPolling on",
                            "timer Countdown on",
                            "show CountdownPanel",
                            "stop async"};
  EXPECT_EQ(recorder.actions, expected);
  EXPECT_TRUE(rowClosedDuringMessage);
  for (int x = 14; x <= 19; ++x) EXPECT_EQ(LevelDoorRowCell(x), cellFloor) << x;
  EXPECT_TRUE(s().EscapePhase);
  EXPECT_TRUE(game.NoOpenDoorLeft());
  EXPECT_EQ(s().Countdown, 60);
}

TEST_F(RulesTest, EscapePhaseStartsOnlyOnce) {
  StartEscapePhase();
  game.ResetDoors();
  EXPECT_FALSE(game.NoOpenDoorLeft());
  CloseAllDoorsButTheOneAbove511();
  PlaceAt(5, 11);
  recorder.Take();
  Up();
  EXPECT_TRUE(game.NoOpenDoorLeft());
  EXPECT_EQ(recorder.actions, kDoorClosed);
}

TEST_F(RulesTest, InTheEscapePhaseThePlayerSlidesThroughTheOpenRowWithoutATrap) {
  StartEscapePhase();
  PlaceAt(16, 36);
  Up();
  ExpectPlayerAt(16, 34);
  EXPECT_EQ(LevelDoorRowCell(16), cellFloor);
  EXPECT_TRUE(recorder.actions.empty());
}

TEST_F(RulesTest, StepTowardsTheExitInTheEscapePhaseWins) {
  StartEscapePhase();
  PlaceAt(16, 47);
  Down();
  ExpectPlayerAt(16, 47);
  EXPECT_EQ(s().LiveMap(16, 48), cellExit);
  EXPECT_FALSE(s().InputEnabled);
  const Actions expected = {"timer Countdown off", "ended won", "play fanfare.wav async",
                            "show WinBanner"};
  EXPECT_EQ(recorder.actions, expected);
}

TEST_F(RulesTest, ResetWhileTrappedReopensTheClosedDoors) {
  SpringTrap();
  PlaceAt(5, 11);
  Up();
  recorder.Take();
  game.ResetDoors();
  EXPECT_EQ(recorder.actions, Actions{"play Zing.wav async"});
  TMap expected = BuildLevel();
  for (int x = 14; x <= 19; ++x) expected(x, kLevelDoorRow) = cellLevelDoor;
  expected(5, 9) = cellPlayer;
  EXPECT_EQ(s().LiveMap, expected);
  EXPECT_FALSE(s().EscapePhase);
}

TEST_F(RulesTest, ResetInTheEscapePhaseKeepsTheLevelDoorOpenAndTheClockRunning) {
  StartEscapePhase();
  s().Countdown = 42;
  game.ResetDoors();
  EXPECT_EQ(recorder.actions, Actions{"play Zing.wav async"});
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
  game.ResetDoors();
  EXPECT_EQ(s().LiveMap(16, 44), cellOpenDoor);
  EXPECT_FALSE(game.NoOpenDoorLeft());
  recorder.Take();
  Up();
  Up();
  ExpectPlayerAt(16, 44);
  Up();
  EXPECT_EQ(s().LiveMap(16, 44), cellFloor);
  EXPECT_TRUE(recorder.actions.empty());
}

TEST_F(RulesTest, EditedWallCanBeEnteredAndThePlayerSlidesOn) {
  s().LiveMap(12, 40) = cellFloor;  // the corridor's left wall
  PlaceAt(13, 40);
  Left();
  ExpectPlayerAt(11, 40);
  EXPECT_EQ(s().LiveMap(12, 40), cellFloor);
  EXPECT_TRUE(recorder.actions.empty());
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
  EXPECT_EQ(recorder.Take(), kDoorClosed);

  Down();
  ExpectPlayerAt(5, 11);
  for (int x = 4; x <= 6; ++x) EXPECT_EQ(s().LiveMap(x, 10), cellClosedDoor) << x;
  EXPECT_EQ(recorder.Take(), kDoorClosed);
}

TEST_F(RulesTest, SlideBlockedOnATriggerCellSpringsTheTrapOnceWithThePlayerShown) {
  s().LiveMap(16, 34) = cellWall;
  PlaceAt(16, 36);
  Up();
  ExpectPlayerAt(16, 35);
  for (int x : {14, 15, 17, 18, 19}) EXPECT_EQ(LevelDoorRowCell(x), cellLevelDoor) << x;
  EXPECT_EQ(recorder.Take(), TrapActions());

  Down();  // leaving the trigger cell before the escape springs the trap again
  ExpectPlayerAt(16, 36);
  EXPECT_EQ(LevelDoorRowCell(16), cellLevelDoor);
  EXPECT_EQ(recorder.Take(), TrapActions());
}

// A door drawn in line with the way the player walks closes over the cell the
// player has just stepped onto; a win straight after must still show the player.
TEST(Rules, PlayerStaysShownWhenADoorClosesOverTheCellBeforeAWin) {
  TMap level = BuildLevel();
  for (int x = 4; x <= 6; ++x) level(x, 33) = cellOpenDoor;
  level(7, 33) = cellExit;
  testing::RecordingPresentation recorder;
  Game game{recorder};
  game.NewGame(level);
  GameState& s = game.State();
  s.EscapePhase = true;
  testing::PlacePlayer(s, 5, 33);

  game.MovePlayer(6, 33);  // leaving (5, 33) closes (4..6, 33), then the slide reaches the exit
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
  game.ResetDoors();
  s().LiveMap(3, 7) = cellWall;
  CloseAllDoorsButTheOneAbove511();
  PlaceAt(5, 11);
  Up();
  PlaceAt(16, 47);
  Down();
  EXPECT_FALSE(s().InputEnabled);
  EXPECT_EQ(s().TemplateMap, BuildLevel());
}

}  // namespace
}  // namespace quarvent
