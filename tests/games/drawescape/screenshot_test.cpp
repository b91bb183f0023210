// What a player sees in the middle of DrawEscape_3, played by its bot: the
// two drawn lines over the gaps, walkers on the way, the exit door, and
// the game view's title over the level. The picture is kept as the
// kind's documentation screenshot when DG_KEEP_SCREENSHOTS is set.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/drawlines_support/KindLevels.h"

namespace {

using drawlines_test::PixelsNear;

TEST(DrawEscapeScreen, MidPlayShowsLinesWalkersExitAndTitle) {
  const char* keep = std::getenv("DG_KEEP_SCREENSHOTS");
  const auto shot = drawlines_test::BotScreenshot(
      "DrawEscape_3", 500, keep ? std::filesystem::path(keep) / "drawescape_3.png" : std::filesystem::path());
  ASSERT_TRUE(shot.has_value());
  ASSERT_EQ(shot->Width(), 720);
  // The gaps lie between x = -2.8 … -0.3 and 0.3 … 2.2 world units (80 px
  // each, x = 0 at 360 px) around the ground line y = 0 (640 px).
  EXPECT_GT(PixelsNear(*shot, "#FF8A3D", 136, 600, 336, 720), 800) << "the first drawn line, orange";
  EXPECT_GT(PixelsNear(*shot, "#FF8A3D", 384, 600, 536, 720), 600) << "the second drawn line";
  EXPECT_GT(PixelsNear(*shot, "#4DA8FF", 0, 600, 720, 900), 400) << "walkers, sky blue";
  EXPECT_GT(PixelsNear(*shot, "#4CC38A", 580, 640, 680, 780), 1500) << "the exit door, green";
  EXPECT_GT(PixelsNear(*shot, "#2E3A59", 180, 1170, 540, 1255), 8000) << "the title plate";
}

}  // namespace
