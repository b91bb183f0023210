// The shipped StringWrap levels in the drawgame program: each is won by its
// bot's hold (through the reveal animation's end event), none is won
// without input, and a hold far too short loses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/texture_io.h"
#include "tests/program_support/DrawgameRun.h"
#include "tests/program_support/LevelAlone.h"
#include "tests/program_support/ScreenPixels.h"

namespace fs = std::filesystem;

namespace {

TEST(StringWrapBot, EveryShippedLevelIsWonByItsBot) { ExpectEachWonByItsBot(LevelsOfKind("StringWrap")); }

// The five levels back to back in one run, through the result screens:
// nothing a level leaves behind (gravity, the camera, the HUD, a finger
// still down) keeps the next one from being won.
TEST(StringWrapBot, TheFiveLevelsAreWonBackToBackInOneRun) { ExpectWonBackToBack(LevelsOfKind("StringWrap")); }

TEST(StringWrapBot, NoLevelIsWonWithoutInput) { ExpectEachLostWith(LevelsOfKind("StringWrap"), "[]"); }

TEST(StringWrapBot, AShortHoldLoses) {
  const fs::path dir = FreshTestFolder();
  const fs::path package = PackageWithLevels(dir, {"StringWrap_1"});
  ReplaceBotInput(package, "StringWrap_1", R"([{"t": 1.0, "down": [360, 300]}, {"t": 1.3, "up": [360, 300]}])");
  std::string out;
  RunDrawgameOn("--bot 1", dir, package, out);
  EXPECT_EQ(BotResults(out), std::vector<std::string>{"StringWrap_1 lost"}) << out;
  const double seconds = BotSeconds(out, "StringWrap_1");
  EXPECT_GT(seconds, 0) << out;
  EXPECT_LT(seconds, 20) << "lost by the rule, long before the bot's time limit\n" << out;
}

// A picture of StringWrap_3 while the bot holds: the string growing straight
// up from the triangle's first corner, the outline, the shape and the HUD's
// title. World point (x, y) is pixel (100 (x + 3.6), 100 (y + 6.4)).
TEST(StringWrapScreen, TheHoldShowsTheGrowingStringTheOutlineAndTheHUD) {
  const fs::path dir = FreshTestFolder();
  const fs::path shot = dir / "hold.png";
  std::string out;
  // Stopped mid-level, so the bot reports no win (exit status 1).
  RunDrawgameOn("--bot 1 --frames 400 --screenshot " + shot.string(), dir, PackageWithLevels(dir, {"StringWrap_3"}),
                out);
  const auto picture = engine::LoadTexture(shot.string());
  ASSERT_TRUE(picture) << out;
  EXPECT_GT(CountPixelsNear(*picture, {200, 400, 21, 501}, Hex("#FF8A3D"), 20), 3000)
      << "the string above the first corner";
  EXPECT_EQ(CountPixelsNear(*picture, {230, 400, 471, 501}, Hex("#FF8A3D"), 20), 0) << "nothing swings yet";
  EXPECT_GT(CountPixelsNear(*picture, {210, 350, 301, 21}, Hex("#7A5CFF"), 20), 2000) << "the outline's first edge";
  EXPECT_GT(CountPixelsNear(*picture, {250, 380, 221, 181}, Hex("#C8F0C8"), 10), 10000) << "the shape";
  EXPECT_GT(CountPixelsNear(*picture, {200, 1180, 321, 61}, Hex("#2E3A59"), 10), 10000) << "the level title";
}

}  // namespace
