// Every shipped DrawAI level is won by its stored bot strokes, played as
// touches through the event system onto the level's drawing area.
#include <gtest/gtest.h>

#include "tests/games/drawai/level_fixture.h"

namespace drawai_test {
namespace {

TEST(DrawAILevels, EachIsWonByItsBot) {
  for (int n = 1; n <= 5; ++n) {
    const std::string name = "DrawAI_" + std::to_string(n);
    Level level(name);
    level.PlayBot(name);
    EXPECT_TRUE(level.RunUntil([&] { return level.game().HasEnd(); }, 60)) << name << " did not end";
    EXPECT_TRUE(level.game().HasWon()) << name;
    EXPECT_TRUE(level.game().isCorrect) << name << ": won by the classifier's right answer";
  }
}

// A pine drawn the way people often draw one, three stacked triangles and a
// trunk (world units on the 24-unit-high screen), not the way the level's
// bot draws its tree, stroke by stroke with a pause after each so that every
// lift is judged: on the way it is named a tree and the tree level is won.
TEST(DrawAILevels, APineOfStackedTrianglesWinsTheTreeLevel) {
  Level level("DrawAI_2");
  ASSERT_EQ(level.game().itemName, "tree");
  const std::vector<std::vector<engine::Vec2>> pine = {
      {{0, 4.9f}, {-2.1f, 2.3f}, {2.1f, 2.3f}, {0, 4.9f}},
      {{0, 3.0f}, {-2.8f, 0}, {2.8f, 0}, {0, 3.0f}},
      {{0, 1.1f}, {-3.6f, -2.3f}, {3.6f, -2.3f}, {0, 1.1f}},
      {{-0.5f, -2.3f}, {-0.5f, -3.9f}, {0.5f, -3.9f}, {0.5f, -2.3f}},
  };
  for (const auto& stroke : pine) {
    level.Stroke(stroke);
    level.Run(1.1);  // past the guess cool-down
  }
  EXPECT_TRUE(level.RunUntil([&] { return level.game().HasEnd(); }, 5));
  EXPECT_TRUE(level.game().HasWon());
}

}  // namespace
}  // namespace drawai_test
