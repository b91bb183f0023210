// What a player sees mid-play in DrawPhysic_2 (the drawn bar lying across
// the gap, the ball rolling down, the goal) and in DrawBounce_4 (the drawn
// line under the falling ball, the wall, the goal cup). The pictures are
// kept as the kinds' documentation screenshots when DG_KEEP_SCREENSHOTS is set.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/drawlines_support/KindLevels.h"

namespace {

using drawlines_test::PixelsNear;

std::filesystem::path Keep(const char* name) {
  const char* keep = std::getenv("DG_KEEP_SCREENSHOTS");
  return keep ? std::filesystem::path(keep) / name : std::filesystem::path();
}

// World (x, y) is screen (80 (x + 4.5), 80 (y + 8)) pixels.
TEST(SceneBuiltKindsScreen, DrawPhysicMidPlayShowsTheBridgeTheBallAndTheGoal) {
  const auto shot = drawlines_test::BotScreenshot("DrawPhysic_2", 360, Keep("drawphysic_2.png"));
  ASSERT_TRUE(shot.has_value());
  EXPECT_GT(PixelsNear(*shot, "#FF8A3D", 240, 650, 480, 690), 1500) << "the bar across the gap (x -1.5 … 1.5)";
  EXPECT_GT(PixelsNear(*shot, "#7A5CFF", 0, 600, 720, 900), 800) << "the violet ball";
  EXPECT_GT(PixelsNear(*shot, "#4CC38A", 560, 660, 680, 780), 300) << "the green goal";
}

TEST(SceneBuiltKindsScreen, DrawBounceMidPlayShowsTheLineTheBallAndTheCup) {
  const auto shot = drawlines_test::BotScreenshot("DrawBounce_4", 360, Keep("drawbounce_4.png"));
  ASSERT_TRUE(shot.has_value());
  EXPECT_GT(PixelsNear(*shot, "#FF8A3D", 70, 525, 200, 595), 700) << "the bouncy line";
  EXPECT_GT(PixelsNear(*shot, "#7A5CFF", 0, 300, 720, 1000), 800) << "the violet ball";
  EXPECT_GT(PixelsNear(*shot, "#4CC38A", 530, 180, 660, 290), 300) << "the goal cup";
  EXPECT_GT(PixelsNear(*shot, "#D9D4C7", 360, 100, 400, 460), 8000) << "the wall between";
}

}  // namespace
