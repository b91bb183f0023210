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

namespace drawescape_test {
namespace {

// A drawn line as the game makes it, through `points` (the press itself is
// not recorded, so the first point is dragged over once more).
void DrawnLine(Level& level, std::vector<engine::Vec2> points) {
  points.insert(points.begin(), points.front());
  level.Stroke(points);
  ASSERT_FALSE(level.Lines().empty()) << "the stroke became a line";
}

struct RampCase {
  const char* name;
  float degrees;
};

class WalkOnDrawnLine : public ::testing::TestWithParam<RampCase> {};

// Walkers move by setting their position each frame on a dynamic body; on a
// drawn line (flat, a ramp up to 20°, or down) that must keep a steady
// contact: no falling state, no turning back, and progress at the walking
// speed all along. (Steeper ramps push a walker back: it turns round.)
TEST_P(WalkOnDrawnLine, ContactStaysSteadyAndTheWalkerKeepsGoing) {
  Level level("DrawEscape_1");
  level.Run(1.2);  // drawing needs the playing state
  const float rise = std::tan(GetParam().degrees * 3.14159265f / 180);
  const engine::Vec2 from(-3, 4), to(3, 4 + 6 * rise);
  DrawnLine(level, {from, (from + to) * 0.5f, to});
  Character& walker = level.Walker({from.x + 0.5f, from.y + 0.5f * rise + 0.3f});
  std::vector<Character::STATE> states;
  const float startX = walker.transform().position().x;
  level.Run(0.4);  // settles on the line
  const double start = level.now();
  for (int frame = 0; frame < 150; ++frame) {
    level.Frame();
    states.push_back(walker.state);
  }
  for (size_t i = 0; i < states.size(); ++i)
    ASSERT_NE(states[i], Character::STATE::FALL) << "frame " << i;
  EXPECT_GT(walker.direction.x, 0) << "it never turned back";
  const float walked = walker.transform().position().x - startX;
  EXPECT_GT(walked, 0.8f * walker.speed * static_cast<float>(level.now() - start) * std::cos(GetParam().degrees * 3.14159265f / 180));
}

INSTANTIATE_TEST_SUITE_P(Slopes, WalkOnDrawnLine,
                         ::testing::Values(RampCase{"Flat", 0}, RampCase{"Up10", 10}, RampCase{"Up20", 20},
                                           RampCase{"Down25", -25}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drawescape_test
