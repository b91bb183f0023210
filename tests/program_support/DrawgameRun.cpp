/*
 * Prepares a folder and a package copy for a test, runs drawgame through the shell and picks the
 * bot's results out of the captured text. The usual path is FreshTestFolder, PackageWithLevels,
 * perhaps ReplaceBotInput, then RunDrawgameOn, whose output goes to BotResults or BotSeconds.
 * Files in the package copy are symbolic links, so one has to be removed before new content is
 * written under its name.
 */
#include "tests/program_support/DrawgameRun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

namespace fs = std::filesystem;

namespace {

// Removes a test's folder when the test has passed; a failed test's folder
// stays behind with the run's output for a look.
class PassedTestFolderRemover : public ::testing::EmptyTestEventListener {
 public:
  static PassedTestFolderRemover& Installed() {
    // The static initialiser runs once per process, so the listener is appended a single time
    // however many tests ask for a folder.
    static PassedTestFolderRemover* remover = [] {
      auto* made = new PassedTestFolderRemover;  // owned by the listener list from here on
      ::testing::UnitTest::GetInstance()->listeners().Append(made);
      return made;
    }();
    return *remover;
  }
  void Remember(const fs::path& folder) { folder_ = folder; }
  void OnTestEnd(const ::testing::TestInfo& test) override {
    std::error_code ignored;
    if (!folder_.empty() && test.result()->Passed()) fs::remove_all(folder_, ignored);
    // Cleared after each test, so a later test that asks for no folder cannot delete one kept from
    // an earlier failure.
    folder_.clear();
  }

 private:
  fs::path folder_;
};

}  // namespace

fs::path FreshTestFolder() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const fs::path folder = fs::temp_directory_path() / ("drawgame_test_" + std::to_string(::getpid()) + "_" +
                                                       test->test_suite_name() + "_" + test->name());
  // The name depends on the process and test only: a second call within one test returns the same
  // path and wipes what the first run left there.
  fs::remove_all(folder);
  fs::create_directories(folder);
  PassedTestFolderRemover::Installed().Remember(folder);
  return folder;
}

fs::path PackageWithConfig(const fs::path& folder, const fs::path& configFile) {
  const fs::path package = folder / "content";
  // Were the target still there, cp would put the copy inside it, as content/content.
  fs::remove_all(package);
  const std::string link = "cp -rs " + (fs::path(DG_BINARY_DIR) / "content").string() + " " + package.string();
  EXPECT_EQ(std::system(link.c_str()), 0) << link;
  // Drops the link first, so that the build step creates a new file instead of writing through to
  // the shared package.
  fs::remove(package / "Config" / "data.bin");
  const std::string build = std::string(DG_BINARY_DIR) + "/bin/nrbf build gameconfig " + configFile.string() + " " +
                            (package / "Config" / "data.bin").string();
  EXPECT_EQ(std::system(build.c_str()), 0) << build;
  return package;
}

fs::path LevelsConfigFile(const fs::path& folder) { return folder / "levels.json"; }

fs::path PackageWithLevels(const fs::path& folder, const std::vector<std::string>& levels) {
  nlohmann::json config = {{"levelsData", levels}};
  const fs::path configFile = LevelsConfigFile(folder);
  std::ofstream(configFile) << config.dump();
  return PackageWithConfig(folder, configFile);
}

int RunDrawgame(const std::string& args, const fs::path& folder, std::string& out) {
  const fs::path log = folder / "drawgame.txt";
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(DG_BINARY_DIR) +
                              "/bin/drawgame --headless " + args + " > " + log.string() + " 2>&1";
  // This is the raw value of std::system: on Linux an exit code of 1 arrives as 256, so compare it
  // with 0 only.
  const int status = std::system(command.c_str());
  std::ifstream in(log);
  out.assign(std::istreambuf_iterator<char>(in), {});
  return status;
}

std::vector<std::string> BotResults(const std::string& out) {
  std::vector<std::string> results;
  // For example, "level A_1 won (12.5 s)" becomes "A_1 won"; the time is matched but dropped.
  static const std::regex line(R"(level (\S+) (won|lost|skipped) \([0-9.]+ s\))");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    results.push_back((*it)[1].str() + " " + (*it)[2].str());
  return results;
}

double BotSeconds(const std::string& out, const std::string& level) {
  // The level name becomes part of the pattern, so regex characters in it would not be taken
  // literally. Group 1 is the outcome, group 2 the seconds.
  const std::regex line("level " + level + R"( (won|lost|skipped) \(([0-9.]+) s\))");
  std::smatch m;
  return std::regex_search(out, m, line) ? std::stod(m[2].str()) : -1;
}

int RunDrawgameOn(const std::string& args, const fs::path& dataDir, const fs::path& package, std::string& out) {
  return RunDrawgame(args + " --data-dir " + dataDir.string() + " --content-dir " + package.string(), dataDir, out);
}

void ReplaceBotInput(const fs::path& package, const std::string& level, const std::string& json) {
  const fs::path file = package / "Bots" / (level + ".json");
  fs::remove(file);
  std::ofstream(file) << json;
}
