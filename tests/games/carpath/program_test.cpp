// CarPath end to end: the drawgame program boots, plays each level alone
// from a fresh install with its bot input, and the five back to back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/program_support/LevelAlone.h"
#include "tests/program_support/ScreenPixels.h"

namespace {

const std::vector<std::string> kLevels = {"CarPath_1", "CarPath_2", "CarPath_3", "CarPath_4", "CarPath_5"};

TEST(CarPathProgram, EveryLevelIsWonByItsBotFromAFreshInstall) { ExpectEachWonByItsBot(kLevels); }

TEST(CarPathProgram, TheFiveLevelsAreWonBackToBackInOneRun) { ExpectWonBackToBack(kLevels); }

// Rendered by the program (offscreen GL) while CarPath_1's car drives: the
// HUD's title bar, the red path on the ground, the car's spot.
TEST(CarPathProgram, TheScreenShowsTheHudThePathAndTheSpot) {
  // Stopped after a set number of frames, the bot reports the level unfinished: only the picture counts.
  const LevelAloneRun run = ScreenshotLevelAlone("CarPath_1", std::nullopt, 430);
  ASSERT_TRUE(run.screenshot) << run.output;
  // Screen pixels from the bottom; ground (x, z) is at (360 + 80 x, 640 + 80 z).
  EXPECT_TRUE(PixelNear(*run.screenshot, 195, 1245, {0x2E, 0x3A, 0x59, 255})) << "the title bar";
  EXPECT_TRUE(PixelNear(*run.screenshot, 360, 560, {0xFF, 0x5A, 0x5F, 255})) << "the path (or the car on it)";
  EXPECT_TRUE(PixelNear(*run.screenshot, 390, 990, {0xFF, 0xC9, 0xCB, 255})) << "the spot";
  EXPECT_FALSE(PixelNear(*run.screenshot, 100, 560, {0xFF, 0x5A, 0x5F, 255})) << "bare ground";
}

}  // namespace
