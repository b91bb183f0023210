// The shipped rubbing levels in the drawgame program: each is won by its
// bot rubs and not by doing nothing, and a rub in progress is drawn.
#include <gtest/gtest.h>

#include "tests/program_support/LevelAlone.h"
#include "tests/program_support/ScreenPixels.h"

namespace {

TEST(CleanEraseLevels, EachLevelIsWonByItsBotAndNotByDoingNothing) {
  for (int n = 1; n <= 5; ++n) {
    const std::string name = "CleanErase_" + std::to_string(n);
    SCOPED_TRACE(name);
    EXPECT_EQ(PlayLevelAlone(name).results, std::vector<std::string>{name + " won"});
    EXPECT_EQ(PlayLevelAlone(name, NO_INPUT).results, std::vector<std::string>{name + " lost"});
  }
}

// A short rub across the middle of CleanErase_1's rug: the bar has grown,
// the dirt is gone along the rub and still there above and below it.
TEST(CleanEraseLevels, ARubInProgressShowsTheBarAndTheWipedDirt) {
  const std::string rub =
      R"({"events": [{"t": 1.0, "stroke": [[140,576],[580,576],[140,576],[580,576],[140,576]], "duration": 1.0}]})";
  const LevelAloneRun run = ScreenshotLevelAlone("CleanErase_1", rub, 400);
  ASSERT_TRUE(run.screenshot) << run.output;
  const engine::Texture& shot = *run.screenshot;
  const engine::Color32 mud = Hex("#7A5230"), green = Hex("#4CC38A");
  EXPECT_GT(CountPixelsNear(shot, {128, 960, 100, 30}, green, 30), 500) << "the bar has grown";
  EXPECT_LT(CountPixelsNear(shot, {200, 566, 320, 20}, mud, 50), 300) << "wiped along the rub";
  EXPECT_GT(CountPixelsNear(shot, {200, 700, 320, 20}, mud, 50), 1500) << "dirt left above it";
}

}  // namespace
