// Stencil end to end: the drawgame program boots, plays each level alone
// from a fresh install with its bot input, and the five back to back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/program_support/LevelAlone.h"
#include "tests/program_support/ScreenPixels.h"

namespace {

const std::vector<std::string> kLevels = {"Stencil_1", "Stencil_2", "Stencil_3", "Stencil_4", "Stencil_5"};

TEST(StencilProgram, EveryLevelIsWonByItsBotFromAFreshInstall) { ExpectEachWonByItsBot(kLevels); }

TEST(StencilProgram, TheFiveLevelsAreWonBackToBackInOneRun) { ExpectWonBackToBack(kLevels); }

// Rendered by the program (offscreen GL) 8 s into Stencil_1: the HUD's
// title bar, the first layer (the hills) flat in green, the paper above it.
TEST(StencilProgram, TheScreenShowsTheHudAndTheFinishedLayer) {
  // Stopped after a set number of frames, the bot reports the level unfinished: only the picture counts.
  const LevelAloneRun run = ScreenshotLevelAlone("Stencil_1", std::nullopt, 780);
  ASSERT_TRUE(run.screenshot) << run.output;
  // Screen pixels from the bottom; world (x, y) is at (360 + 80 x, 640 + 80 y).
  EXPECT_TRUE(PixelNear(*run.screenshot, 195, 1245, {0x2E, 0x3A, 0x59, 255})) << "the title bar";
  EXPECT_TRUE(PixelNear(*run.screenshot, 200, 440, {0x4C, 0xC3, 0x8A, 255})) << "the hills, painted";
  EXPECT_TRUE(PixelNear(*run.screenshot, 120, 880, {0xFF, 0xF4, 0xE0, 255})) << "the paper";
}

}  // namespace
