// Moves and door closing must not allocate: they run a hundred times a second.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/rules.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The delete operators free what the operator new above took from malloc. GCC inlines them into
// gtest's `new TestClass` without knowing that new was replaced, and takes the pair for a
// mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace quarvent {
namespace {

TEST(Allocation, MovesTrapDoorsEscapeResetUndoAndWinAllocateNothing) {
  Game game;
  game.NewGame();
  GameState& s = game.State();

  // Every move goes to a neighbouring cell, as key polling makes them.
  const auto walk = [&](Arrow arrow, int times) {
    for (int i = 0; i < times; ++i) game.Apply(Move::StepTo(arrow), 0);
  };
  const long before = allocations.load();
  walk(Arrow::Up, 11);  // up across the trigger row: the trap springs at (16, 34)
  const bool trapped = s.LiveMap(16, 35) == cellLevelDoor;
  walk(Arrow::Right, 7);  // right to (23, 34), below the door of (22..24, 32)
  for (int x = 0; x < BoardWidth; ++x)
    for (int y = 0; y < BoardHeight; ++y)
      if (s.LiveMap(x, y) == cellOpenDoor && !(y == 32 && x >= 22 && x <= 24))
        s.LiveMap(x, y) = cellClosedDoor;
  walk(Arrow::Up, 2);  // through the last open door: the escape phase starts
  const bool escaping = s.EscapePhase;
  game.OpenLevelDoor();  // as once the escape's message has been read
  game.Apply(Move::PressReset(), 0);
  walk(Arrow::Down, 1);  // back out through the reopened door
  game.Apply(Move::TakeBack(), 0);
  game.Apply(Move::MakeAgain(), 0);
  walk(Arrow::Left, 7);
  walk(Arrow::Down, 13);  // down through the open level-door row to (16, 47)
  walk(Arrow::Down, 1);   // onto the exit: the win
  const long after = allocations.load();

  EXPECT_TRUE(trapped);
  EXPECT_TRUE(escaping);
  EXPECT_EQ(s.PlayerX, 16);
  EXPECT_EQ(s.PlayerY, 47);
  EXPECT_FALSE(s.InputEnabled);
  EXPECT_EQ(after - before, 0);
}

}  // namespace
}  // namespace quarvent
