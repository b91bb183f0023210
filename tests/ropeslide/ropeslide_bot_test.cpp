// The shipped RopeSlide levels in the drawgame program: each is won by its
// bot input from a fresh start and not won without input, and a listed
// level that is not packed plays the real RopeSlide_1 (the fallback).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/program_support/DrawgameRun.h"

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

}  // namespace
