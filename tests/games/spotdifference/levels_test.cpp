// The shipped picture pairs in the drawgame program: each is won by its bot
// taps and not by doing nothing, and found spots are ringed on screen.
#include <gtest/gtest.h>

#include "tests/program_support/LevelAlone.h"
#include "tests/program_support/ScreenPixels.h"

namespace {

TEST(SpotDifferenceLevels, EachLevelIsWonByItsBotAndNotByDoingNothing) {
  for (int n = 1; n <= 5; ++n) {
    const std::string name = "SpotDifference_" + std::to_string(n);
    SCOPED_TRACE(name);
    EXPECT_EQ(PlayLevelAlone(name).results, std::vector<std::string>{name + " won"});
    EXPECT_EQ(PlayLevelAlone(name, NO_INPUT).results, std::vector<std::string>{name + " lost"});
  }
}

// SpotDifference_1's first spot, in picture A, tapped; the other two left.
TEST(SpotDifferenceLevels, AFoundSpotIsRingedInBothPicturesAndCounted) {
  const std::string firstTap = R"({"events": [{"t": 1.0, "tap": [322, 784]}]})";
  const LevelAloneRun run = ScreenshotLevelAlone("SpotDifference_1", firstTap, 420);
  ASSERT_TRUE(run.screenshot) << run.output;
  const engine::Color32 red = Hex("#FF0000");
  EXPECT_GT(CountPixelsNear(*run.screenshot, {262, 724, 120, 120}, red, 30), 300) << "ring in picture A";
  EXPECT_GT(CountPixelsNear(*run.screenshot, {262, 288, 120, 120}, red, 30), 300) << "ring in picture B";
  EXPECT_LT(CountPixelsNear(*run.screenshot, {66, 645, 120, 120}, red, 30), 50) << "no ring at a spot not found";
  EXPECT_GT(CountPixelsNear(*run.screenshot, {260, 940, 200, 80}, Hex("#2E3A59")), 8000) << "the HUD counter";
}

}  // namespace
