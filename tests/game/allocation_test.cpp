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
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace quarvent {
namespace {

// Does nothing, allocates nothing: only the rules themselves are counted.
class SilentPresentation : public Presentation {
 public:
  void PlaySound(std::string_view, SoundWait) override {}
  void StopSound(SoundWait) override {}
  void ShowMessage(std::string_view) override {}
  void Show(Shown) override {}
  void SetTimerEnabled(GameTimer, bool) override {}
};

TEST(Allocation, MovesTrapDoorsEscapeAndWinAllocateNothing) {
  SilentPresentation presentation;
  Game game{presentation};
  game.NewGame();
  GameState& s = game.State();

  const long before = allocations.load();
  for (int i = 0; i < 10; ++i) game.MovePlayer(s.PlayerX, s.PlayerY - 1);  // up through the trap
  game.MovePlayer(s.PlayerX - 1, s.PlayerY);
  for (int x = 0; x < BoardWidth; ++x)
    for (int y = 0; y < BoardHeight; ++y)
      if (s.LiveMap(x, y) == cellOpenDoor && !(y == 32 && x >= 22 && x <= 24))
        s.LiveMap(x, y) = cellClosedDoor;
  game.MovePlayer(23, 34);  // under the last open door
  game.MovePlayer(23, 33);
  game.MovePlayer(23, 32);  // through it: the escape phase starts
  game.ResetDoors();
  game.MovePlayer(16, 47);
  game.MovePlayer(16, 48);  // the win
  const long after = allocations.load();

  EXPECT_TRUE(s.EscapePhase);
  EXPECT_FALSE(s.InputEnabled);
  EXPECT_EQ(after - before, 0);
}

}  // namespace
}  // namespace quarvent
