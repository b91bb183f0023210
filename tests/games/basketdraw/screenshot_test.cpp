// What a player sees in BasketDraw_3: before the tap, the frozen scene with
// the "Tap to play!" hint; mid-play, the drawn line, the ball in flight and
// the basket. The mid-play picture is kept as the kind's documentation
// screenshot when DG_KEEP_SCREENSHOTS is set.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/drawlines_support/KindLevels.h"

namespace {

using drawlines_test::PixelsNear;

// The level shows about 4 s after the start; its bot taps 0.5 s later.
TEST(BasketDrawScreen, BeforeTheTapTheHintShowsAndTheBallWaits) {
  const auto shot = drawlines_test::BotScreenshot("BasketDraw_3", 285);
  ASSERT_TRUE(shot.has_value());
  EXPECT_GT(PixelsNear(*shot, "#2E3A59", 200, 130, 520, 190), 300) << "the hint text above the bottom edge";
  EXPECT_EQ(PixelsNear(*shot, "#FF8A3D", 0, 200, 720, 1100), 0) << "no ball and no line yet";
}

TEST(BasketDrawScreen, MidPlayShowsTheLineTheBallAndTheBasket) {
  const char* keep = std::getenv("DG_KEEP_SCREENSHOTS");
  const auto shot = drawlines_test::BotScreenshot(
      "BasketDraw_3", 370, keep ? std::filesystem::path(keep) / "basketdraw_3.png" : std::filesystem::path());
  ASSERT_TRUE(shot.has_value());
  // The line runs from (-2.69, -1.6) to (-1.31, -2.4) world units: x 145 … 255 px, y 450 … 515 px.
  EXPECT_GT(PixelsNear(*shot, "#FF8A3D", 140, 440, 260, 525), 600) << "the drawn line, orange";
  EXPECT_GT(PixelsNear(*shot, "#FF8A3D", 0, 200, 720, 1100), 1200) << "and the orange ball";
  EXPECT_GT(PixelsNear(*shot, "#FF5A5F", 0, 250, 720, 350), 300) << "the basket's coral rim near y = -4";
}

}  // namespace
