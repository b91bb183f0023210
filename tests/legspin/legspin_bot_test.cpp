#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path TempDir() {
  fs::path dir = fs::temp_directory_path() /
                 ("legspin_test_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// A package whose level list is `levels` (default: the five LegSpin
// levels): the built package linked file by file, with its own default
// configuration.
fs::path LegSpinPackage(const fs::path& dir, const std::string& levels =
                                                  R"("LegSpin_1", "LegSpin_2", "LegSpin_3", "LegSpin_4", "LegSpin_5")") {
  const fs::path package = dir / "content";
  fs::remove_all(package);
  const std::string link = "cp -rs " + (fs::path(DG_BINARY_DIR) / "content").string() + " " + package.string();
  EXPECT_EQ(std::system(link.c_str()), 0);
  const fs::path config = dir / "legspin.json";
  std::ofstream(config) << R"({"levelsData": [)" << levels << "]}";
  fs::remove(package / "Config" / "data.bin");
  const std::string build = std::string(DG_BINARY_DIR) + "/bin/nrbf build gameconfig " + config.string() + " " +
                            (package / "Config" / "data.bin").string();
  EXPECT_EQ(std::system(build.c_str()), 0);
  return package;
}

// Runs drawgame headless with `args`; returns its exit status, the output in `out`.
int Drawgame(const std::string& args, const fs::path& dir, std::string& out) {
  const fs::path log = dir / "stdout.txt";
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(DG_BINARY_DIR) +
                              "/bin/drawgame --headless " + args + " > " + log.string() + " 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(log);
  out.assign(std::istreambuf_iterator<char>(in), {});
  return status;
}

// The "level NAME won|lost (S s)" lines of a bot run, as "NAME won".
std::vector<std::string> Results(const std::string& out) {
  std::vector<std::string> results;
  const std::regex line(R"(level (\S+) (won|lost) \(([0-9.]+) s\))");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    results.push_back((*it)[1].str() + " " + (*it)[2].str());
  return results;
}

// Each level from a fresh start, as the level bot's contract says: a level
// its stored input cannot win is a defect of the level.
TEST(LegSpinBot, EveryShippedLevelIsWonByItsBot) {
  for (int level = 1; level <= 5; ++level) {
    const fs::path dir = TempDir() / std::to_string(level);
    fs::create_directories(dir);
    const std::string name = "LegSpin_" + std::to_string(level);
    const std::string package = " --content-dir " + LegSpinPackage(dir, "\"" + name + "\"").string();
    std::string out;
    EXPECT_EQ(Drawgame("--bot 1 --data-dir " + dir.string() + package, dir, out), 0) << out;
    EXPECT_EQ(Results(out), std::vector<std::string>{name + " won"}) << out;
  }
}

TEST(LegSpinBot, ProgressSurvivesARestart) {
  const fs::path dir = TempDir();
  std::string out;
  const std::string package = " --content-dir " + LegSpinPackage(dir).string();
  ASSERT_EQ(Drawgame("--bot 1 --data-dir " + dir.string() + package, dir, out), 0) << out;
  EXPECT_EQ(Results(out), std::vector<std::string>{"LegSpin_1 won"}) << out;
  EXPECT_TRUE(fs::exists(dir / "game.bin")) << "the win is recorded";
  const auto size = fs::file_size(dir / "game.bin");
  ASSERT_EQ(Drawgame("--bot 1 --data-dir " + dir.string() + package, dir, out), 0) << out;
  EXPECT_EQ(Results(out), std::vector<std::string>{"LegSpin_2 won"}) << "the restart resumes at level 2\n" << out;
  EXPECT_GT(fs::file_size(dir / "game.bin"), size) << "level 2 is recorded beside level 1";
}

}  // namespace
