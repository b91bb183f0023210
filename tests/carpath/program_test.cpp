// CarPath end to end: the drawgame program boots, plays each level alone
// from a fresh install with its bot input, and the five back to back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/program_support/DrawgameRun.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kLevels = {"CarPath_1", "CarPath_2", "CarPath_3", "CarPath_4", "CarPath_5"};

int Drawgame(const std::string& args, const fs::path& dir, const fs::path& package, std::string& out) {
    return RunDrawgame(args + " --data-dir " + dir.string() + " --content-dir " + package.string(), dir, out);
}

TEST(CarPathProgram, EveryLevelIsWonByItsBotFromAFreshInstall) {
    for (const std::string& name : kLevels) {
        const fs::path dir = FreshTestFolder() / name;
        fs::create_directories(dir);
        std::string out;
        EXPECT_EQ(Drawgame("--bot 1", dir, PackageWithLevels(dir, {name}), out), 0) << out;
        EXPECT_EQ(BotResults(out), std::vector<std::string>{name + " won"}) << out;
    }
}

TEST(CarPathProgram, TheFiveLevelsAreWonBackToBackInOneRun) {
    const fs::path dir = FreshTestFolder();
    std::string out;
    ASSERT_EQ(Drawgame("--bot 5", dir, PackageWithLevels(dir, kLevels), out), 0) << out;
    std::vector<std::string> expected;
    for (const std::string& level : kLevels) expected.push_back(level + " won");
    EXPECT_EQ(BotResults(out), expected) << out;
}

}  // namespace
