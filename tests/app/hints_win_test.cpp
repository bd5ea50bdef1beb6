// The hint key alone wins in the real window: H, then only the marked cells or R, as a player
// would.
#include <QImage>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/starting_level.h"
#include "game/level.h"
#include "game/texts.h"
#include "l10n/translation.h"
#include "solver/hint.h"
#include "tests/support/window_fixture.h"
#include "window/board_colors.h"
#include "window/board_view.h"
#include "window/image_view.h"
#include "window/key_input.h"
#include "window/polling_timer.h"

namespace quarvent::testing {
namespace {

// More than any building needs; a hint that leads round in circles fails the test.
constexpr int kMostHints = 200;
// The player's time for one key, on the window's clock: the countdown runs on meanwhile.
constexpr std::int64_t kMsPerKey = 150;

using CellAt = std::pair<int, int>;

// The board as the player sees it: where the green square stands and which
// cells the hint's mark covers.
struct BoardSeen {
  std::optional<CellAt> player;
  std::set<CellAt> marked;
};

class HintsWinTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // As the program wires the window: the solver plans the hints, N brings a
    // generated building.
    form->GameSession().UseHints(&planner);
    form->GameSession().UseBuildings(&buildings);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // Reads the painted board: a cell's edge shows its own colour, the mark a
  // frame inside it.
  BoardSeen Look() {
    form->RepaintTick();
    const QImage image =
        Child("PaintBox1")->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const double ratio = image.devicePixelRatio();
    const auto pixel = [&](int px, int py) {
      return image.pixel(int(std::lround(px * ratio)), int(std::lround(py * ratio)));
    };
    BoardSeen seen;
    for (int x = 0; x < BoardWidth; ++x) {
      for (int y = 0; y < BoardHeight; ++y) {
        const int left = x * kCellPixels, top = y * kCellPixels;
        if (pixel(left, top) == kBoardColors.player) seen.player = CellAt{x, y};
        if (pixel(left + kCellPixels / 5, top + kCellPixels / 2) == kHintMarkColor) {
          seen.marked.insert({x, y});
        }
      }
    }
    return seen;
  }

  // A key through the window's own key handling; the running key-polling timer
  // takes it, and every message it opens is answered, before the player's
  // time for it passes.
  void Play(Qt::Key key) {
    Press(key);
    auto* polling = Child<PollingTimer>("Timer2");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          answerer.AnswerOpen();
          return !polling->isTicking() && form->GameSession().Waiting().kind == Pending::Kind::None;
        },
        10000));
    PassMs(kMsPerKey);
  }

  bool Won() const { return Child("Image323")->isVisible(); }

  // Walks from the player's cell along the marked cells, one arrow at a time,
  // until no marked cell is left next to the player. Each press must move the
  // player, in a straight line, over marked cells only.
  void WalkAlongTheMark(BoardSeen seen) {
    ASSERT_TRUE(seen.player);
    CellAt at = *seen.player;
    while (!Won()) {
      std::vector<Arrow> onward;
      for (const Arrow arrow : kArrows) {
        if (seen.marked.count({at.first + StepOf(arrow).dx, at.second + StepOf(arrow).dy})) {
          onward.push_back(arrow);
        }
      }
      if (onward.empty()) return;
      ASSERT_EQ(onward.size(), 1u) << "the mark branches at " << at.first << "," << at.second;
      const CellOffset step = StepOf(onward.front());
      Play(QtKeyOf(onward.front()));
      if (Won()) return;
      const std::optional<CellAt> now = Look().player;
      ASSERT_TRUE(now);
      ASSERT_NE(*now, at) << "a press along the mark did not move the player";
      while (at != *now) {
        at = {at.first + step.dx, at.second + step.dy};
        ASSERT_EQ(seen.marked.erase(at), 1u)
            << "crossed the unmarked " << at.first << "," << at.second;
      }
    }
  }

  // Asks for hints and does what they show until the win banner shows.
  // Returns the resets pressed on the hints' word.
  int FollowTheHintsToTheWin() {
    int resets = 0;
    for (int hint = 0; hint < kMostHints && !Won(); ++hint) {
      SCOPED_TRACE("hint " + std::to_string(hint));
      Press(Qt::Key_H);
      // The reset's advice is the text beside the board, no message.
      EXPECT_EQ(form->GameSession().Waiting().kind, Pending::Kind::None);
      const auto* note = Child<QLabel>("HintNote");
      if (note->isVisible() &&
          note->text() == l10n::Tr(kGameTextContext, std::string(texts::kHintReset).c_str())) {
        ++resets;
        Play(Qt::Key_R);
      }
      const BoardSeen seen = Look();
      EXPECT_FALSE(seen.marked.empty()) << "a hint without a mark";
      WalkAlongTheMark(seen);
      if (::testing::Test::HasFatalFailure()) return resets;
    }
    return resets;
  }

  solver::HintPlanner planner;
  GeneratedBuildings buildings{+[] { return std::uint64_t{29}; }};
};

// The built-in building takes at least one reset, so the reset's advice is
// followed too; then N brings a generated building, won the same way.
TEST_F(HintsWinTest, FollowingTheHintsAloneWinsTheBuiltInAndAGeneratedBuilding) {
  const int builtInResets = FollowTheHintsToTheWin();
  ASSERT_TRUE(Won());
  EXPECT_EQ(S().Ended, Outcome::Won);
  EXPECT_GE(builtInResets, 1);
  EXPECT_GT(S().Countdown, 0);

  Press(Qt::Key_N);
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(S().InputEnabled);
  ASSERT_FALSE(Won());
  ASSERT_NE(S().TemplateMap, BuildLevel());
  FollowTheHintsToTheWin();
  EXPECT_TRUE(Won());
  EXPECT_EQ(S().Ended, Outcome::Won);
  EXPECT_GT(S().Countdown, 0);
}

}  // namespace
}  // namespace quarvent::testing
