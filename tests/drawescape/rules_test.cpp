// The DrawEscape rules on the shipped levels and on small worlds built in
// them: walker release timing, drawing only while playing, the pen marker
// ending a line at terrain, turning at walls, stable contact with a drawn
// line, and the counting that wins or loses early.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics2d/edge_collider2d.h"
#include "tests/drawescape/escape_fixture.h"

namespace drawescape_test {
namespace {

using DrawEscapseGame::Character;
using DrawEscapseGame::Game;

TEST(DrawEscapeRules, WalkersLeaveAfterOneSecondThenEveryHalfSecond) {
  Level level("DrawEscape_5");  // six walkers
  level.Block(-3.0, -2.8, 0.5, 3);  // a wall keeps them on the starting ledge
  Game& game = level.game();
  ASSERT_EQ(game.characters.size(), 6u);
  const double start = level.now();
  std::vector<double> released;
  while (level.now() - start < 4.5) {
    level.Frame();
    while (static_cast<int>(released.size()) < game.characterIndex) {
      released.push_back(level.now() - start);
      EXPECT_TRUE(game.characters[released.size() - 1]->gameObject().activeSelf());
    }
  }
  ASSERT_EQ(released.size(), 6u);
  // One second of preparation (the first walker leaves on the first frame
  // of play), then one walker each time the timer passes 0.5 s; the timer
  // counts whole frames, so each gap is 0.5 s rounded up to a frame.
  EXPECT_NEAR(released[0], 1.0 + 1.0 / 60, 1.0 / 60 + 1e-6);
  for (size_t i = 1; i < released.size(); ++i)
    EXPECT_NEAR(released[i] - released[i - 1], 0.5 + 1.0 / 60, 1.0 / 60 + 1e-6) << "walker " << i;
}

}  // namespace
}  // namespace drawescape_test
