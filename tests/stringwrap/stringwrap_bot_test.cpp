// The shipped StringWrap levels in the drawgame program: each is won by its
// bot's hold (through the reveal animation's end event), none is won
// without input, and a hold far too short loses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/program_support/DrawgameRun.h"

namespace fs = std::filesystem;

namespace {

// Runs the drawgame program in bot mode on a package holding one StringWrap level and checks the
// result it reports. A test makes a folder, has PackageWithLevels build the package there, may
// swap the level's bot input, and then passes the program's output to BotResults. The same folder
// is the program's data folder, so runs share no saved state.
int Drawgame(const std::string& args, const fs::path& dir, const fs::path& package, std::string& out) {
  return RunDrawgame(args + " --data-dir " + dir.string() + " --content-dir " + package.string(), dir, out);
}

// Call this after PackageWithLevels and before the run. The stream is a temporary that closes at
// the end of its statement, so the new input is on disk when the program starts.
void ReplaceBotInput(const fs::path& package, const std::string& level, const std::string& json) {
  const fs::path file = package / "Bots" / (level + ".json");
  fs::remove(file);
  std::ofstream(file) << json;
}

TEST(StringWrapBot, EveryShippedLevelIsWonByItsBot) {
  for (int level = 1; level <= 5; ++level) {
    const std::string name = "StringWrap_" + std::to_string(level);
    SCOPED_TRACE(name);
    const fs::path dir = FreshTestFolder() / name;
    fs::create_directories(dir);
    std::string out;
    EXPECT_EQ(Drawgame("--bot 1", dir, PackageWithLevels(dir, {name}), out), 0) << out;
    EXPECT_EQ(BotResults(out), std::vector<std::string>{name + " won"}) << out;
  }
}

TEST(StringWrapBot, NoLevelIsWonWithoutInput) {
  for (int level = 1; level <= 5; ++level) {
    const std::string name = "StringWrap_" + std::to_string(level);
    SCOPED_TRACE(name);
    const fs::path dir = FreshTestFolder() / name;
    fs::create_directories(dir);
    const fs::path package = PackageWithLevels(dir, {name});
    ReplaceBotInput(package, name, "[]");
    std::string out;
    // The exit status is left unchecked here; the reported result decides the test.
    Drawgame("--bot 1", dir, package, out);
    EXPECT_EQ(BotResults(out), std::vector<std::string>{name + " lost"}) << out;
  }
}

TEST(StringWrapBot, AShortHoldLoses) {
  const fs::path dir = FreshTestFolder();
  const fs::path package = PackageWithLevels(dir, {"StringWrap_1"});
  // The hold lasts 0.3 in the input's time, from 1.0 to 1.3, at one unmoving point.
  ReplaceBotInput(package, "StringWrap_1", R"([{"t": 1.0, "down": [360, 300]}, {"t": 1.3, "up": [360, 300]}])");
  std::string out;
  Drawgame("--bot 1", dir, package, out);
  EXPECT_EQ(BotResults(out), std::vector<std::string>{"StringWrap_1 lost"}) << out;
}

}  // namespace
