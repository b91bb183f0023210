// The shipped RopeSlide levels in the drawgame program: each is won by its
// bot input from a fresh start and not won without input, and a listed
// level that is not packed plays the real RopeSlide_1 (the fallback).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/texture_io.h"
#include "tests/program_support/DrawgameRun.h"
#include "tests/program_support/PixelCount.h"

namespace fs = std::filesystem;

namespace {

int Drawgame(const std::string& args, const fs::path& dir, const fs::path& package, std::string& out) {
  return RunDrawgame(args + " --data-dir " + dir.string() + " --content-dir " + package.string(), dir, out);
}

// Replaces the package's (linked) bot input for `level` with no touches at all.
void EmptyBotInput(const fs::path& package, const std::string& level) {
  const fs::path file = package / "Bots" / (level + ".json");
  fs::remove(file);
  std::ofstream(file) << "[]";
}

TEST(RopeSlideBot, EveryShippedLevelIsWonByItsBot) {
  for (int level = 1; level <= 5; ++level) {
    const std::string name = "RopeSlide_" + std::to_string(level);
    SCOPED_TRACE(name);
    const fs::path dir = FreshTestFolder() / name;
    fs::create_directories(dir);
    std::string out;
    EXPECT_EQ(Drawgame("--bot 1", dir, PackageWithLevels(dir, {name}), out), 0) << out;
    EXPECT_EQ(BotResults(out), std::vector<std::string>{name + " won"}) << out;
  }
}

// Without a rope nothing slides: the level stays unwon until the bot gives up.
TEST(RopeSlideBot, NoLevelIsWonWithoutInput) {
  for (int level = 1; level <= 5; ++level) {
    const std::string name = "RopeSlide_" + std::to_string(level);
    SCOPED_TRACE(name);
    const fs::path dir = FreshTestFolder() / name;
    fs::create_directories(dir);
    const fs::path package = PackageWithLevels(dir, {name});
    EmptyBotInput(package, name);
    std::string out;
    Drawgame("--bot 1", dir, package, out);
    EXPECT_EQ(BotResults(out), std::vector<std::string>{name + " lost"}) << out;
  }
}

TEST(RopeSlideBot, AListedLevelThatIsNotPackedPlaysTheRealFallbackAndIsWon) {
  const fs::path dir = FreshTestFolder();
  std::string out;
  const fs::path package = PackageWithLevels(dir, {"NoSuchLevel_7"});
  ASSERT_FALSE(fs::exists(package / "Scenes" / "NoSuchLevel_7.json"));
  EXPECT_EQ(Drawgame("--bot 1", dir, package, out), 0) << out;
  EXPECT_EQ(BotResults(out), std::vector<std::string>{"RopeSlide_1 won"}) << out;
}

// A picture of RopeSlide_5 while the monkeys ride: the finished rope in its
// finish colour along its bends, the monkeys, the saws and the HUD's title.
// World point (x, y) is pixel (100 (x + 3.6), 100 (y + 6.4)).
TEST(RopeSlideScreen, TheRideShowsTheRopeTheMonkeysTheSawsAndTheHUD) {
  const fs::path dir = FreshTestFolder();
  const fs::path shot = dir / "ride.png";
  std::string out;
  // Stopped mid-level, so the bot reports no win (exit status 1).
  Drawgame("--bot 1 --render --frames 700 --screenshot " + shot.string(), dir, PackageWithLevels(dir, {"RopeSlide_5"}),
           out);
  const auto picture = engine::LoadTexture(shot.string());
  ASSERT_TRUE(picture) << out;
  // The rope's tan times its green finish tint.
  const unsigned rope = 0x5E8E3E;
  // Between its bends under the two rocks, and on to the end point.
  EXPECT_GT(CountPixelsNear(*picture, {240, 525, 270, 555}, rope, 40), 200) << "rope under the first rock";
  EXPECT_GT(CountPixelsNear(*picture, {540, 340, 580, 380}, rope, 40), 200) << "rope towards the end point";
  EXPECT_EQ(CountPixelsNear(*picture, {480, 520, 560, 600}, rope, 40), 0) << "no rope over the second rock";
  EXPECT_GT(CountPixelsNear(*picture, {0, 700, 360, 1100}, 0xA1623B, 20), 2000) << "monkeys";
  EXPECT_GT(CountPixelsNear(*picture, {0, 0, 719, 1279}, 0xC9CED8, 10), 4000) << "two saws";
  EXPECT_GT(CountPixelsNear(*picture, {200, 1180, 520, 1240}, 0x2E3A59, 10), 10000) << "the level title";
}

}  // namespace
