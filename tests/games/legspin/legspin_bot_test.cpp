#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/program_support/DrawgameRun.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kLegSpinLevels = {"LegSpin_1", "LegSpin_2", "LegSpin_3", "LegSpin_4", "LegSpin_5"};

// Each level from a fresh start, as the level bot's contract says: a level
// its stored input cannot win is a defect of the level.
TEST(LegSpinBot, EveryShippedLevelIsWonByItsBot) {
  for (int level = 1; level <= 5; ++level) {
    const fs::path dir = FreshTestFolder() / std::to_string(level);
    fs::create_directories(dir);
    const std::string name = "LegSpin_" + std::to_string(level);
    const fs::path package = PackageWithLevels(dir, {name});
    std::string out;
    EXPECT_EQ(RunDrawgameOn("--bot 1", dir, package, out), 0) << out;
    EXPECT_EQ(BotResults(out), std::vector<std::string>{name + " won"}) << out;
  }
}

// The five levels back to back in one run: nothing a level leaves behind
// (input still to play, a finger held down, gravity, time scale, physics
// bodies, the camera, the HUD) may keep the next one from being won.
TEST(LegSpinBot, TheFiveLevelsAreWonBackToBackInOneRun) {
  const fs::path dir = FreshTestFolder();
  std::string out;
  ASSERT_EQ(RunDrawgameOn("--bot 5", dir, PackageWithLevels(dir, kLegSpinLevels), out), 0) << out;
  std::vector<std::string> expected;
  for (const std::string& level : kLegSpinLevels) expected.push_back(level + " won");
  EXPECT_EQ(BotResults(out), expected) << out;
}

TEST(LegSpinBot, ProgressSurvivesARestart) {
  const fs::path dir = FreshTestFolder();
  std::string out;
  const fs::path package = PackageWithLevels(dir, kLegSpinLevels);
  ASSERT_EQ(RunDrawgameOn("--bot 1", dir, package, out), 0) << out;
  EXPECT_EQ(BotResults(out), std::vector<std::string>{"LegSpin_1 won"}) << out;
  EXPECT_TRUE(fs::exists(dir / "game.bin")) << "the win is recorded";
  const auto size = fs::file_size(dir / "game.bin");
  ASSERT_EQ(RunDrawgameOn("--bot 1", dir, package, out), 0) << out;
  EXPECT_EQ(BotResults(out), std::vector<std::string>{"LegSpin_2 won"}) << "the restart resumes at level 2\n" << out;
  EXPECT_GT(fs::file_size(dir / "game.bin"), size) << "level 2 is recorded beside level 1";
}

}  // namespace
