// drawgame started on a data folder an unlucky player or an attacker left
// behind: files that are FIFOs, folders or damaged. The start neither stops
// nor blocks, the level is played and won, and what can be repaired is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/play_e2e/GameFiles.h"
#include "tests/program_support/ApiServerProcess.h"
#include "tests/program_support/DrawgameRun.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLevels = {"LegSpin_1"};
const std::vector<std::string> kUnsafeFiles = {"game.bin", "save.bin", "tracking.bin", "lumetta.log"};

std::string PlayOneLevel(const fs::path& folder, const fs::path& data, const std::string& apiUrl) {
  std::string out;
  const int status = RunDrawgame("--bot 1 --api-url " + apiUrl + " --data-dir " + data.string() + " --content-dir " +
                                     PackageWithLevels(folder, kLevels).string(),
                                 folder, out);
  EXPECT_EQ(status, 0) << out;
  return out;
}

// Each file the game reads at start is a FIFO nobody writes to (opening it
// would wait for ever), a folder (reading it throws) or a gigabyte of holes
// (reading it took seconds and a gigabyte): the game starts without waiting
// and wins the level.
TEST(HostileDataFolder, UnusableFilesInPlaceOfSavedOnesNeitherStopNorBlockTheStart) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
  } kinds[] = {
      {"FIFOs", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0) << p; }},
      {"folders", [](const fs::path& p) { fs::create_directories(p); }},
      {"1 GB sparse files",
       [](const fs::path& p) {
         std::ofstream(p).close();
         fs::resize_file(p, 1u << 30);
       }},
  };
  RefusingAddress offline;
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const fs::path folder = FreshTestFolder(), data = folder / "data";
    fs::create_directories(data);
    for (const std::string& name : kUnsafeFiles) kind.make(data / name);
    const std::string out = PlayOneLevel(folder, data, offline.BaseUrl());
    EXPECT_EQ(BotResults(out), std::vector<std::string>{"LegSpin_1 won"}) << out;
  }
}

// A damaged settings store is moved aside once and replaced: the next start
// finds the same device id and install time instead of making new ones.
TEST(HostileDataFolder, ADamagedSettingsStoreIsReplacedOnceAndThenKept) {
  RefusingAddress offline;
  const fs::path folder = FreshTestFolder(), data = folder / "data";
  fs::create_directories(data);
  std::ofstream(data / "preferences.db") << "SQLite format 3 - but only the name; the rest is damage. "
                                         << std::string(600, 'x');
  PlayOneLevel(folder, data, offline.BaseUrl());
  const std::string installTime = StoredSetting(data, "INSTALL_TIME");
  EXPECT_NE(installTime, "<absent>");
  PlayOneLevel(folder, data, offline.BaseUrl());
  EXPECT_EQ(StoredSetting(data, "INSTALL_TIME"), installTime);
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(data))
    aside += entry.path().filename().string().starts_with("preferences.db.damaged-") ? 1 : 0;
  EXPECT_EQ(aside, 1);
}

// Without --data-dir the bot plays on a fresh temporary folder, which goes
// when the program ends.
TEST(HostileDataFolder, TheBotsTemporaryDataFolderIsRemovedAtExit) {
  RefusingAddress offline;
  const fs::path folder = FreshTestFolder(), temp = folder / "tmp";
  fs::create_directories(temp);
  const char* previous = std::getenv("TMPDIR");
  const std::string saved = previous ? previous : "";
  setenv("TMPDIR", temp.c_str(), 1);
  std::string out;
  const int status = RunDrawgame(
      "--bot 1 --api-url " + offline.BaseUrl() + " --content-dir " + PackageWithLevels(folder, kLevels).string(),
      folder, out);
  if (previous) setenv("TMPDIR", saved.c_str(), 1);
  else unsetenv("TMPDIR");
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(BotResults(out), std::vector<std::string>{"LegSpin_1 won"}) << out;
  EXPECT_TRUE(fs::is_empty(temp)) << "left behind: " << fs::directory_iterator(temp)->path();
}

// The game is killed the moment it logs a level as completed: that level is
// in "game.bin" already, since a win is recorded before it is announced.
TEST(HostileDataFolder, AWinLoggedAsCompletedSurvivesAKillAtThatMoment) {
  RefusingAddress offline;
  const fs::path folder = FreshTestFolder();
  const fs::path package = PackageWithLevels(folder, {"LegSpin_1", "LegSpin_2"});
  for (int round = 0; round < 5; ++round) {
    const fs::path data = folder / ("data" + std::to_string(round));
    fs::create_directories(data);
    const std::string program = std::string(DG_BINARY_DIR) + "/bin/drawgame";
    const std::vector<std::string> arguments = {program,         "--headless",      "--bot",      "2",
                                                "--api-url",     offline.BaseUrl(), "--data-dir", data.string(),
                                                "--content-dir", package.string()};
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    bool completed = false;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!completed && std::chrono::steady_clock::now() < giveUp && waitpid(pid, nullptr, WNOHANG) == 0) {
      std::ifstream log(data / "lumetta.log");
      completed =
          std::string(std::istreambuf_iterator<char>(log), {}).find("Completed Level LegSpin_1") != std::string::npos;
      if (!completed) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    ASSERT_TRUE(completed) << "round " << round << ": the level was never completed";
    EXPECT_EQ(FinishedLevels(data, {"LegSpin_1"}), std::vector<std::string>{"LegSpin_1"}) << "round " << round;
  }
}

// A configuration answer 300 ms late: on the virtual clock the frames that
// wait for it pass in real time, as on a phone, instead of running the
// level bot's whole time limit out in a fraction of a second.
TEST(SlowNetwork, ALateConfigurationAnswerLeavesTheGameToPlay) {
  const fs::path folder = FreshTestFolder();
  const fs::path package = PackageWithLevels(folder, kLevels);
  ApiServerProcess server(folder / "server", LevelsConfigFile(folder));
  ASSERT_NE(server.Port(), 0);
  ASSERT_TRUE(SetServerFault(server, "rc/config", "delay=300"));
  std::string out;
  ASSERT_EQ(RunDrawgame("--bot 1 --api-url " + server.BaseUrl() + " --data-dir " + (folder / "data").string() +
                            " --content-dir " + package.string(),
                        folder, out),
            0)
      << out;
  EXPECT_EQ(BotResults(out), std::vector<std::string>{"LegSpin_1 won"}) << out;
  EXPECT_EQ(server.Rows("config_requests").size(), 1u);
}

}  // namespace
