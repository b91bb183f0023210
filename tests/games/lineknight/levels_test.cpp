// The shipped arenas in the drawgame program: each is won by its bot
// strokes, lost by doing nothing, and a running round draws what the player
// needs (the HUD counter, the knight, the enemies' signs).
#include <gtest/gtest.h>

#include "tests/program_support/LevelAlone.h"
#include "tests/program_support/ScreenPixels.h"

namespace {

TEST(LineKnightLevels, EachLevelIsWonByItsBotAndLostByDoingNothing) {
  for (int n = 1; n <= 5; ++n) {
    const std::string name = "LineKnight_" + std::to_string(n);
    SCOPED_TRACE(name);
    EXPECT_EQ(PlayLevelAlone(name).results, std::vector<std::string>{name + " won"});
    const LevelAloneRun idle = PlayLevelAlone(name, NO_INPUT);
    EXPECT_EQ(idle.results, std::vector<std::string>{name + " lost"});
    EXPECT_EQ(idle.output.find("(120."), std::string::npos) << "lost at the knight, not by the bot's time limit";
  }
}

// The bot's strokes answer the signs of headless runs, whose engine seed is
// 1: under another seed the same strokes lose.
TEST(LineKnightLevels, TheSignsChangeWithTheEngineSeed) {
  const LevelAloneRun run = PlayLevelAlone("LineKnight_3", std::nullopt, "--seed 7");
  EXPECT_EQ(run.results, std::vector<std::string>{"LineKnight_3 lost"});
}

TEST(LineKnightLevels, ARunningRoundShowsTheCounterTheKnightAndTheSigns) {
  const LevelAloneRun run = ScreenshotLevelAlone("LineKnight_5", std::nullopt, 560);
  ASSERT_TRUE(run.screenshot) << run.output;
  const engine::Texture& shot = *run.screenshot;
  EXPECT_GT(CountPixelsNear(shot, {260, 940, 200, 80}, Hex("#2E3A59")), 8000) << "the counter's ground";
  EXPECT_GT(CountPixelsNear(shot, {300, 460, 120, 120}, Hex("#4DA8FF")), 600) << "the knight";
  EXPECT_GT(CountPixelsNear(shot, {0, 100, 720, 900}, Hex("#4CC38A"), 30), 1500) << "enemies";
  EXPECT_GT(CountPixelsNear(shot, {0, 100, 720, 900}, Hex("#FF8A3D"), 30), 300) << "a digit sign or the trail";
}

}  // namespace
