// drawgame started on a data folder an unlucky player or an attacker left
// behind: files that are FIFOs, folders or damaged. The start neither stops
// nor blocks, the level is played and won, and what can be repaired is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/play_e2e/GameFiles.h"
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
// would wait for ever) or a folder (reading it throws): the game starts
// without waiting and wins the level.
TEST(HostileDataFolder, FifosAndFoldersInPlaceOfFilesNeitherStopNorBlockTheStart) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
  } kinds[] = {
      {"FIFOs", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0) << p; }},
      {"folders", [](const fs::path& p) { fs::create_directories(p); }},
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
  std::ofstream(data / "preferences.db") << "SQLite format 3 - but only the name; the rest is damage. " << std::string(600, 'x');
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
  const int status = RunDrawgame("--bot 1 --api-url " + offline.BaseUrl() + " --content-dir " +
                                     PackageWithLevels(folder, kLevels).string(),
                                 folder, out);
  if (previous) setenv("TMPDIR", saved.c_str(), 1);
  else unsetenv("TMPDIR");
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(BotResults(out), std::vector<std::string>{"LegSpin_1 won"}) << out;
  EXPECT_TRUE(fs::is_empty(temp)) << "left behind: " << fs::directory_iterator(temp)->path();
}

}  // namespace
