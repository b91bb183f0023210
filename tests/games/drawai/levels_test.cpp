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

}  // namespace
}  // namespace drawai_test
