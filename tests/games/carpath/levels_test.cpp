// Every shipped CarPath level is won by its stored bot strokes, played as
// touches through the event system onto the touch area, and none is won
// without input.
#include <gtest/gtest.h>

#include "tests/games/carpath/level_fixture.h"

namespace carpath_test {
namespace {

TEST(CarPathLevels, EachIsWonByItsBotAndNotWithoutInput) {
  for (int n = 1; n <= 5; ++n) {
    const std::string name = "CarPath_" + std::to_string(n);
    {
      Level level(name);
      level.shipped().PlayBot(name);
      EXPECT_TRUE(level.RunUntil([&] { return level.game().HasEnd(); }, 60)) << name << " did not end";
      EXPECT_TRUE(level.game().HasWon()) << name;
    }
    {
      Level idle(name);
      idle.Run(60);
      EXPECT_FALSE(idle.game().HasEnd()) << name << " without input";
      EXPECT_EQ(idle.game().gameState, GameState::DRAWING) << name;
    }
  }
}

}  // namespace
}  // namespace carpath_test
