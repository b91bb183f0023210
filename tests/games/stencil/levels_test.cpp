// Every shipped Stencil level is won by its stored bot strokes, played as
// touches through the event system onto the picture, and none is won
// without input.
#include <gtest/gtest.h>

#include "tests/games/stencil/level_fixture.h"

namespace stencil_test {
namespace {

TEST(StencilLevels, EachIsWonByItsBotAndNotWithoutInput) {
  for (int n = 1; n <= 5; ++n) {
    const std::string name = "Stencil_" + std::to_string(n);
    {
      Level level(name);
      level.shipped().PlayBot(name);
      EXPECT_TRUE(level.RunUntil([&] { return level.game().HasEnd(); }, 90)) << name << " did not end";
      EXPECT_TRUE(level.game().HasWon()) << name;
      EXPECT_EQ(level.game().drawCanvas->backgroundLayerRoot->childCount(), level.game().numPaintSteps) << name;
    }
    {
      Level idle(name);
      idle.Run(90);
      EXPECT_FALSE(idle.game().HasEnd()) << name << " without input";
      EXPECT_EQ(idle.game().state, State::DRAW) << name;
    }
  }
}

}  // namespace
}  // namespace stencil_test
