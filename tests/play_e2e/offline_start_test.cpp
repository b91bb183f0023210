// drawgame started while the maker's API server cannot be reached. A first
// start plays the default configuration shipped in the package; a later
// start plays the configuration an online start cached in "save.bin" and
// resumes after the recorded levels, until a new build ships: its first
// start goes back to the packaged default. Nothing can be uploaded on these
// runs, so the events are read from the queue the program saves on quitting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/play_e2e/GameFiles.h"
#include "tests/program_support/ApiServerProcess.h"
#include "tests/program_support/DrawgameRun.h"

namespace {

namespace fs = std::filesystem;
using Lumetta::SDK::TrackingEvent;
using nlohmann::json;
using Levels = std::vector<std::string>;

const Levels kPackagedLevels = {"LegSpin_2", "LegSpin_5"};
constexpr const char* kPackagedCfgId = "packaged-default";
constexpr const char* kShippedBuild = "1";  // buildNumber of the shipped build settings

fs::path WriteJson(const fs::path& file, const json& value) {
  std::ofstream(file) << value.dump();
  return file;
}

// A package whose default configuration holds kPackagedLevels.
fs::path PackageWithDefault(const fs::path& folder) {
  return PackageWithConfig(
      folder, WriteJson(folder / "packaged.json", {{"cfgId", kPackagedCfgId}, {"levelsData", kPackagedLevels}}));
}

// One start of the program on the data folder `data`, the level bot playing one level.
Levels PlayOneLevel(const fs::path& folder, const fs::path& package, const fs::path& data, const std::string& apiUrl) {
  std::string out;
  EXPECT_EQ(
      RunDrawgame("--bot 1 --api-url " + apiUrl + " --data-dir " + data.string() + " --content-dir " + package.string(),
                  folder, out),
      0)
      << out;
  return BotResults(out);
}

// The one queued event named `name` (with the value `value` when given);
// fails the test unless there is exactly one.
std::optional<TrackingEvent> OnlyQueuedEvent(const fs::path& data, const std::string& name,
                                             const std::optional<std::string>& value = std::nullopt) {
  std::vector<TrackingEvent> found;
  for (const TrackingEvent& event : QueuedEvents(data, name))
    if (!value || event.value == value) found.push_back(event);
  EXPECT_EQ(found.size(), 1u) << name << (value ? " = " + *value : "") << " in the saved queue";
  return found.size() == 1 ? std::optional(found[0]) : std::nullopt;
}

// How the server is out of reach on a first start.
struct Unreachable {
  const char* name;
  bool serverClosesEveryPath;  // false: nothing listens at the address
};

void PrintTo(const Unreachable& unreachable, std::ostream* out) { *out << unreachable.name; }

class OfflineFirstStart : public testing::TestWithParam<Unreachable> {};

TEST_P(OfflineFirstStart, BootsThroughEveryStepAndPlaysThePackagedDefault) {
  const fs::path folder = FreshTestFolder();
  const fs::path package = PackageWithDefault(folder);
  const fs::path data = folder / "game";
  RefusingAddress nobody;
  ASSERT_NE(nobody.Port(), 0);
  std::optional<ApiServerProcess> server;
  std::string apiUrl = nobody.BaseUrl();
  if (GetParam().serverClosesEveryPath) {
    server.emplace(folder / "server");
    ASSERT_NE(server->Port(), 0) << "the API server printed no ready line";
    for (const std::string& path : ApiRequestPaths()) ASSERT_TRUE(SetServerFault(*server, path, "close")) << path;
    apiUrl = server->BaseUrl();
  }

  EXPECT_EQ(PlayOneLevel(folder, package, data, apiUrl), Levels{"LegSpin_2 won"});

  // Every boot step ran: the opening events, the splash's three seconds,
  // and the first level of the default, tracked under the default's id.
  for (const char* name : {"open", "loading_start", "first_open", "completed_level_1"})
    EXPECT_TRUE(OnlyQueuedEvent(data, name)) << name;
  if (const auto end = OnlyQueuedEvent(data, "loading_end")) {
    EXPECT_GE(std::stod(end->value.value_or("0")), 3.0);
  }
  if (const auto attempt = OnlyQueuedEvent(data, "level_attempts_1")) {
    EXPECT_EQ(attempt->value, "LegSpin_2");
    EXPECT_EQ(attempt->cfgId, kPackagedCfgId);
  }

  // The default became the configuration in use, cached from no address;
  // the boot's end recorded the build, and the won level is recorded.
  const std::optional<Lumetta::SDK::GameConfig> saved = SavedConfig(data);
  ASSERT_TRUE(saved) << "save.bin";
  EXPECT_EQ(saved->cfgId, kPackagedCfgId);
  EXPECT_EQ(saved->levelsData, kPackagedLevels);
  EXPECT_EQ(StoredSetting(data, "ConfigURL"), "");
  EXPECT_EQ(StoredSetting(data, "CFGID"), kPackagedCfgId);
  EXPECT_EQ(StoredSetting(data, "BUILD_NUMBER"), kShippedBuild);
  EXPECT_EQ(FinishedLevels(data, kPackagedLevels), Levels{"LegSpin_2"});

  if (server) {
    // The game did ask; every answer was a closed connection, so nothing was kept.
    const json asked = server->Rows("requests", "?path=rc/config");
    ASSERT_FALSE(asked.empty()) << "the configuration was never requested";
    for (const json& request : asked) EXPECT_EQ(request["fault"], "close") << request.dump();
    EXPECT_TRUE(server->Events("open").empty());
  }
}

INSTANTIATE_TEST_SUITE_P(ServerOutOfReach, OfflineFirstStart,
                         testing::Values(Unreachable{"NothingListens", false}, Unreachable{"EveryPathCloses", true}),
                         [](const testing::TestParamInfo<Unreachable>& info) { return info.param.name; });

TEST(OfflineRestart, PlaysTheCachedListAtTheRecordedLevelUntilANewBuild) {
  const fs::path folder = FreshTestFolder();
  const fs::path package = PackageWithDefault(folder);
  const fs::path data = folder / "game";
  const Levels serverLevels = {"LegSpin_3", "LegSpin_1", "LegSpin_4"};
  const Levels everyLevel = {"LegSpin_1", "LegSpin_2", "LegSpin_3", "LegSpin_4", "LegSpin_5"};

  // Online start: the server's configuration is played and cached.
  std::string configUrl;
  {
    ApiServerProcess server(folder / "server", WriteJson(folder / "server-v1.json",
                                                         {{"cfgId", "server-v1"}, {"levelsData", serverLevels}}));
    ASSERT_NE(server.Port(), 0) << "the API server printed no ready line";
    ASSERT_EQ(PlayOneLevel(folder, package, data, server.BaseUrl()), Levels{"LegSpin_3 won"});
    configUrl = StoredSetting(data, "ConfigURL");
    EXPECT_EQ(configUrl, server.BaseUrl() + "config/files/server-v1.json");
  }
  const std::optional<Lumetta::SDK::GameConfig> cached = SavedConfig(data);
  ASSERT_TRUE(cached) << "save.bin after the online start";
  ASSERT_EQ(cached->levelsData, serverLevels);

  RefusingAddress nobody;
  ASSERT_NE(nobody.Port(), 0);

  // Same build, server out of reach: the cached list, after the level won before.
  EXPECT_EQ(PlayOneLevel(folder, package, data, nobody.BaseUrl()), Levels{"LegSpin_1 won"});
  if (const auto attempt = OnlyQueuedEvent(data, "level_attempts_2")) {
    EXPECT_EQ(attempt->value, "LegSpin_1") << "the second name of the cached list";
    EXPECT_EQ(attempt->cfgId, "server-v1");
  }
  ASSERT_TRUE(SavedConfig(data));
  EXPECT_EQ(SavedConfig(data)->levelsData, serverLevels) << "the cache stays as it was";
  EXPECT_EQ(StoredSetting(data, "ConfigURL"), configUrl);
  EXPECT_EQ(FinishedLevels(data, everyLevel), (Levels{"LegSpin_1", "LegSpin_3"}));

  // First start of a new build, server out of reach: the packaged default
  // replaces the cache (its levels are new), and the progress stays.
  ShipBuildNumber(package, "2");
  EXPECT_EQ(PlayOneLevel(folder, package, data, nobody.BaseUrl()), Levels{"LegSpin_2 won"});
  if (const auto attempt = OnlyQueuedEvent(data, "level_attempts_1", "LegSpin_2")) {
    EXPECT_EQ(attempt->cfgId, kPackagedCfgId);
  }
  ASSERT_TRUE(SavedConfig(data));
  EXPECT_EQ(SavedConfig(data)->levelsData, kPackagedLevels);
  EXPECT_EQ(StoredSetting(data, "ConfigURL"), "");
  EXPECT_EQ(StoredSetting(data, "BUILD_NUMBER"), "2");
  EXPECT_EQ(FinishedLevels(data, everyLevel), (Levels{"LegSpin_1", "LegSpin_2", "LegSpin_3"}));
}

}  // namespace
