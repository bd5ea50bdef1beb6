// The built-in building won in the real window with keys alone: the solver's plan, R for its
// resets.
#include <QTest>

#include "game/level.h"
#include "solver/plan.h"
#include "tests/support/window_fixture.h"
#include "window/image_view.h"
#include "window/key_input.h"
#include "window/polling_timer.h"

namespace quarvent::testing {
namespace {

Qt::Key KeyFor(solver::Key key) { return key.IsReset() ? Qt::Key_R : QtKeyOf(key.ArrowKey()); }

TEST_F(WindowTest, TheBuiltInBuildingIsWonWithKeysAlone) {
  const solver::Solution solution = solver::Solve(BuildLevel(), {kStartX, kStartY});
  ASSERT_TRUE(solution.plan.has_value());
  const std::vector<solver::Key>& keys = solution.plan->keys;
  ASSERT_GE(std::count(keys.begin(), keys.end(), solver::Key::Reset), 1);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  auto* polling = Child<PollingTimer>("Timer2");

  // Each key is taken by the running key-polling timer, and every message it
  // opens is answered, before the next key.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE("key " + std::to_string(i));
    ASSERT_TRUE(S().InputEnabled);
    QTest::keyClick(form.get(), KeyFor(keys[i]));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return !polling->isTicking() && form->GameSession().Waiting().kind == Pending::Kind::None;
        },
        10000));
  }
  EXPECT_TRUE(S().EscapePhase);
  EXPECT_FALSE(S().InputEnabled);
  EXPECT_TRUE(Child<ImageView>("Image323")->isVisible());
  const std::vector<std::string> lines = log.Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "play fanfare.wav"), lines.end());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "play Zing.wav"),
            std::count(keys.begin(), keys.end(), solver::Key::Reset));
}

}  // namespace
}  // namespace quarvent::testing
