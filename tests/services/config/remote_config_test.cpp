/*
 * Runs RemoteConfig against the fixture's test server and checks which configuration reaches the
 * callback. A load asks the server for an address, then takes the cached copy, a download or the
 * packaged default, depending on the stored CONFIG_URL, the stored build number and how the
 * request ends. Tests therefore prepare three pieces of state before loading: the save file, the
 * OfflineData keys and the server's answers or faults. Afterwards they compare the delivered ids,
 * the save file, the stored address and the IsOnlineConfigLoaded flag. Tests that loop over cases
 * reset the singleton for each one, because that flag lives in it.
 */
#include "services/config/RemoteConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include "appcore/OfflineData.h"
#include "engine/platform/data_paths.h"
#include "engine/platform/device.h"
#include "services/identity/DeviceInfo.h"
#include "services/util/SaveFiles.h"
#include "tests/services_support/services_fixture.h"

namespace {

using Lumetta::OfflineData;
using Lumetta::SDK::GameConfig;
using Lumetta::SDK::RemoteConfig;
namespace OfflineKeys = Lumetta::OfflineKeys;

// Each source has its own cfgId, so the id of a delivered configuration is enough to tell which
// source it came from.
constexpr const char* kPackagedId = "localConfig";          // content/Config/data.json
constexpr const char* kServerFileId = "apiserver-default";  // the server's default.json
constexpr const char* kCachedId = "cached";

class RemoteConfigTest : public services_test::ServicesTest {
 protected:
  // The device id has to exist before a request is made, since the request body and some log lines
  // carry it. The ServicesTest base is already constructed when this runs.
  RemoteConfigTest() { Lumetta::SDK::DeviceInfo::Instance().Init(); }

  std::string ServerFileUrl() const { return server_.BaseUrl() + "config/files/default.json"; }

  // A cached configuration that came from `url`.
  static void Cache(const std::string& url) {
    GameConfig cached;
    cached.cfgId = kCachedId;
    // One level is enough to make the cache usable. A cached configuration with no levels would be
    // replaced by the packaged default, and the cache cases would then test something else.
    cached.levelsData = {"LegSpin_1"};
    ASSERT_TRUE(Lumetta::Utils::SaveFile(cached, RemoteConfig::CONFIG_FILE));
    // The address is kept apart from the save file. A load compares it with the address the server
    // names, and equal addresses mean the cached copy is used without a download.
    OfflineData::SetString(OfflineKeys::CONFIG_URL, url);
  }

  // The callback appends to the fixture's vector, so the vector shows how often and in which order
  // configurations were delivered. It captures this and must not run after the fixture is gone.
  RemoteConfig::ConfigCallback Collect() {
    return [this](const GameConfig& config) { delivered.push_back(config.cfgId); };
  }
  bool Load(const Lumetta::SDK::GameInfo& info) {
    return RunTask(RemoteConfig::Instance().StartLoadingConfig(info, Collect()));
  }
  // Reads the save file itself rather than anything RemoteConfig holds in memory, so it shows what
  // a later start would find.
  static std::string CachedId() { return Lumetta::Utils::LoadFile<GameConfig>(RemoteConfig::CONFIG_FILE).cfgId; }
  // Counts over the whole test, so a test with several loads has to compare the values before and
  // after each one.
  size_t Downloads() const { return server_.Count("requests", "path=config/files/default.json"); }

  std::vector<std::string> delivered;
};

// Every way of StartLoadingConfig, from the stored state and the server's answer.
TEST_F(RemoteConfigTest, DeliversTheConfigurationOfEachAnswer) {
  enum class Answer { FileUrl, Empty, NotUrl, Unreachable, Status503, Status204 };
  // Each row gives the stored state, the server's answer and the expected outcome. With an
  // unreachable server the build decides: stored "118" differs from this build, so the default is
  // delivered and the address becomes empty, while stored "119" keeps both the cache and its
  // address.
  const struct {
    const char* name;
    const char* storedBuild;  // "119" is this build
    bool cachedFromFileUrl;   // else cached from another address
    Answer answer;
    const char* deliveredId;
    bool downloads;
    bool onlineLoaded;
    const char* configUrlAfter;  // "file", "other" or ""
  } cases[] = {
      {"first start, new file", "", false, Answer::FileUrl, kServerFileId, true, true, "file"},
      {"same file after an update: the cache", "118", true, Answer::FileUrl, kCachedId, false, true, "file"},
      {"same file, same build: the cache", "119", true, Answer::FileUrl, kCachedId, false, true, "file"},
      {"empty message: the default", "119", true, Answer::Empty, kPackagedId, false, true, ""},
      {"message without a URL: the default", "119", false, Answer::NotUrl, kPackagedId, false, true, ""},
      {"server unreachable after an update: the default", "118", false, Answer::Unreachable, kPackagedId, false, false,
       ""},
      {"server unreachable, same build: the cache", "119", false, Answer::Unreachable, kCachedId, false, false,
       "other"},
      {"server error: the cache", "119", false, Answer::Status503, kCachedId, false, false, "other"},
      {"another success status: the cache", "119", false, Answer::Status204, kCachedId, false, false, "other"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh instance starts without the online-loaded flag that a previous case may have set.
    RemoteConfig::ResetInstance();
    delivered.clear();
    const size_t downloadsBefore = Downloads();
    OfflineData::SetString(OfflineKeys::BUILD_NUMBER, c.storedBuild);
    const std::string otherUrl = server_.BaseUrl() + "config/files/older.json";
    // Decides whether the address counts as known. With ServerFileUrl() the server's normal answer
    // matches the stored address, while older.json never matches it.
    Cache(c.cachedFromFileUrl ? ServerFileUrl() : otherUrl);
    // A null value leaves the server's normal answer in place, which names default.json. Setting
    // it in each case also replaces the message of the case before.
    server_.SetAnswers({{"configMessage", c.answer == Answer::Empty    ? nlohmann::json("")
                                          : c.answer == Answer::NotUrl ? nlohmann::json("maintenance")
                                                                       : nlohmann::json()}});
    // first=1 limits the fault to a single request, so it is used up by this case's load and does
    // not reach the next one.
    if (c.answer == Answer::Status503) server_.SetFault("rc/config", "status=503,first=1");
    if (c.answer == Answer::Status204) server_.SetFault("rc/config", "status=204,first=1");

    ASSERT_TRUE(Load(c.answer == Answer::Unreachable ? GameInfoFor(UnreachableUrl()) : gameInfo_));
    // Comparing the whole vector also checks that the callback ran exactly once.
    EXPECT_EQ(delivered, std::vector<std::string>{c.deliveredId});
    EXPECT_EQ(Downloads() - downloadsBefore, c.downloads ? 1u : 0u);
    EXPECT_EQ(RemoteConfig::Instance().IsOnlineConfigLoaded(), c.onlineLoaded);
    EXPECT_FALSE(RemoteConfig::Instance().IsRequestingConfig());
    const std::string url = std::string(c.configUrlAfter) == "file"    ? ServerFileUrl()
                            : std::string(c.configUrlAfter) == "other" ? otherUrl
                                                                       : "";
    // The "?" fallback differs from every expected value, so an expected "" means that an empty
    // address was really stored and not that the key is absent.
    EXPECT_EQ(OfflineData::GetString(OfflineKeys::CONFIG_URL, "?"), url);
    EXPECT_EQ(CachedId(), c.deliveredId) << "save.bin holds what was delivered";
  }
}

TEST_F(RemoteConfigTest, RequestBodyNamesTheBuild) {
  ASSERT_TRUE(Load(gameInfo_));
  // The server records each configuration request it receives as a row, so the body is checked as
  // it arrived and not as the client built it.
  const auto rows = server_.Rows("config_requests");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["bundleId"], engine::Device().packageId);
  EXPECT_EQ(rows[0]["lmUid"], Lumetta::SDK::DeviceInfo::Instance().LMUID());
  EXPECT_EQ(rows[0]["platform"], "Android");
  // Compared as a number, although the build number kept in OfflineData is the text "119".
  EXPECT_EQ(rows[0]["buildNumber"], 119);
}

TEST_F(RemoteConfigTest, UnreachableFileHostGetsOneProxyAttempt) {
  // The server names a file on a host that refuses connections; its proxy
  // serves the same path from its own files.
  const std::string deadFile = UnreachableUrl() + "config/files/default.json";
  server_.SetAnswers({{"configMessage", deadFile}});
  ASSERT_TRUE(Load(gameInfo_));
  EXPECT_EQ(delivered, std::vector<std::string>{kServerFileId});
  // The stored address is the one the server named, not the proxy's. If the server names it again,
  // it matches the stored one and the cached copy can be used.
  EXPECT_EQ(OfflineData::GetString(OfflineKeys::CONFIG_URL, ""), deadFile);
  const auto proxied = server_.Rows("requests", "path=game/proxy");
  // The direct attempt never reaches this server because its host refuses the connection, so the
  // one recorded row is the proxy attempt.
  ASSERT_EQ(proxied.size(), 1u);
  EXPECT_EQ(proxied[0]["query"], "link=" + deadFile);
  EXPECT_TRUE(log_.Contains(" - url: " + deadFile));
}

TEST_F(RemoteConfigTest, FailedProxyFallsBackToTheCacheOrTheDefault) {
  const std::string deadFile = UnreachableUrl() + "config/files/default.json";
  server_.SetAnswers({{"configMessage", deadFile}});
  // Without a first= limit the fault stays active for both iterations below.
  server_.SetFault("game/proxy", "status=502");
  // Both proxy failures are the same and only the stored build differs: "119" is this build and
  // keeps the cache, "118" is another build and gets the packaged default.
  for (const auto& [storedBuild, expected] : {std::pair{"119", kCachedId}, std::pair{"118", kPackagedId}}) {
    SCOPED_TRACE(storedBuild);
    RemoteConfig::ResetInstance();
    delivered.clear();
    const size_t proxiedBefore = server_.Count("requests", "path=game/proxy");
    OfflineData::SetString(OfflineKeys::BUILD_NUMBER, storedBuild);
    // The cached address differs from the dead one, so the load cannot settle for the cache and
    // has to try the download and then the proxy.
    Cache(server_.BaseUrl() + "config/files/older.json");
    ASSERT_TRUE(Load(gameInfo_));
    EXPECT_EQ(delivered, std::vector<std::string>{expected});
    EXPECT_EQ(server_.Count("requests", "path=game/proxy") - proxiedBefore, 1u);
    EXPECT_FALSE(RemoteConfig::Instance().IsOnlineConfigLoaded()) << "the next connection asks again";
    const std::string lmuid = Lumetta::SDK::DeviceInfo::Instance().LMUID();
    EXPECT_TRUE(log_.Contains("[ProxyRetry-RemoteConfig][" + lmuid + "]HTTP 502"));
  }
}

TEST_F(RemoteConfigTest, CheckingAgainAsksOnlyUntilAnAnswerWasHandled) {
  // Nothing is cached and no server answers, so this check delivers the packaged default and
  // leaves the online flag unset. That unset flag is what lets the next check ask again.
  ASSERT_TRUE(RunTask(RemoteConfig::Instance().StartCheckingNewConfig(GameInfoFor(UnreachableUrl()), Collect())));
  EXPECT_FALSE(RemoteConfig::Instance().IsOnlineConfigLoaded());
  ASSERT_TRUE(RunTask(RemoteConfig::Instance().StartCheckingNewConfig(gameInfo_, Collect())));
  EXPECT_TRUE(RemoteConfig::Instance().IsOnlineConfigLoaded());
  // The flag is set by now, so this check neither sends a request nor runs its callback.
  ASSERT_TRUE(RunTask(RemoteConfig::Instance().StartCheckingNewConfig(gameInfo_, Collect())));
  // Only the second check shows up here: the first went to an unreachable address and the third
  // asked nothing.
  EXPECT_EQ(server_.Count("config_requests"), 1u);
  EXPECT_EQ(delivered, (std::vector<std::string>{kPackagedId, kServerFileId}));
}

TEST_F(RemoteConfigTest, SecondRequestWhileOneRunsEndsAtOnce) {
  // The delay keeps the first request open long enough for the second one to start while it is
  // still running.
  server_.SetFault("rc/config", "delay=200,first=1");
  const auto first = Host().StartTask(RemoteConfig::Instance().StartLoadingConfig(gameInfo_, Collect()));
  // True without running a frame in between, because StartTask already runs the task up to its
  // first wait.
  EXPECT_TRUE(RemoteConfig::Instance().IsRequestingConfig());
  const auto second = Host().StartTask(RemoteConfig::Instance().StartLoadingConfig(gameInfo_, Collect()));
  // The second task finds the request flag set and finishes inside StartTask. It does not run its
  // callback either, which is why a single delivery is expected below.
  EXPECT_FALSE(second.IsRunning());
  ASSERT_TRUE(RunUntil([&] { return !first.IsRunning(); }));
  EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(RemoteConfigTest, DownloadedFileTakesDefaultsForMissingMembersAndIgnoresUnknownOnes) {
  const nlohmann::json file = {{"cfgId", "partial"},
                               {"futureMember", {1, 2}},
                               {"levelsData", {"LegSpin_1", "CarPath_1"}},
                               {"adsFrequencyDef", {{"Interstitial", 45}, {"futureKnob", true}}}};
  server_.AddConfigFile("partial.json", file);
  // Names a file registered with AddConfigFile, where configMessage would set the message text
  // directly.
  server_.SetAnswers({{"configFile", "partial.json"}});
  GameConfig received;
  // Uses its own callback because Collect() keeps only the cfgId, and this test looks at the other
  // members.
  ASSERT_TRUE(RunTask(
      RemoteConfig::Instance().StartLoadingConfig(gameInfo_, [&](const GameConfig& config) { received = config; })));
  EXPECT_EQ(received.cfgId, "partial");
  EXPECT_EQ(received.levelsData, (std::vector<std::string>{"LegSpin_1", "CarPath_1"}));
  // The file has no reviewLevel and no audioAdsTimer, so 5 and 30 are the defaults of GameConfig.
  EXPECT_EQ(received.reviewLevel, 5);
  EXPECT_FLOAT_EQ(received.audioAdsTimer, 30.0f);
  // Stops the test here if the member is empty, since the next two lines dereference it.
  ASSERT_TRUE(received.adsFrequencyDef);
  EXPECT_EQ(received.adsFrequencyDef->Interstitial, 45);
  // Defaults also apply inside a nested object: the file sets only Interstitial to 45, and
  // NumOfRetry keeps its own default of 3.
  EXPECT_EQ(received.adsFrequencyDef->NumOfRetry, 3);
}

TEST_F(RemoteConfigTest, FileWithAWrongValueFallsBackOffline) {
  // reviewLevel is a number elsewhere and a text here. One wrong value rejects the whole file, so
  // the valid id "broken" is not delivered either.
  server_.AddConfigFile("broken.json", {{"cfgId", "broken"}, {"reviewLevel", "five"}});
  server_.SetAnswers({{"configFile", "broken.json"}});
  // A stored build equal to this one makes the cache the fallback; another build would lead to the
  // packaged default.
  OfflineData::SetString(OfflineKeys::BUILD_NUMBER, "119");
  Cache("");
  ASSERT_TRUE(Load(gameInfo_));
  EXPECT_EQ(delivered, std::vector<std::string>{kCachedId});
  EXPECT_TRUE(log_.Contains("[RemoteConfig]")) << "the parse error is logged";
  EXPECT_TRUE(log_.Contains("reviewLevel"));
  EXPECT_FALSE(RemoteConfig::Instance().IsOnlineConfigLoaded());
}

// A file with no level list (an empty answer, an error body served with 200)
// is not a configuration to play: it neither replaces the cached or packaged
// one nor is cached, so the same address is fetched again on the next start.
TEST_F(RemoteConfigTest, AFileWithoutLevelsIsNeitherUsedNorCached) {
  // Four ways to end up without levels: an empty object, a null list, an empty list and a body
  // that is no configuration at all. All of them are valid JSON, so parsing alone does not reject
  // them.
  const std::pair<const char*, nlohmann::json> files[] = {
      {"empty.json", nlohmann::json::object()},
      {"null-levels.json", {{"cfgId", "x"}, {"levelsData", nullptr}}},
      {"no-levels.json", {{"cfgId", "x"}, {"levelsData", nlohmann::json::array()}}},
      {"error-body.json", {{"message", "internal error"}}},
  };
  for (const auto& [name, file] : files) {
    // The fallback depends on what is stored, so each file is tried with a usable cache and with
    // none.
    for (const bool cached : {true, false}) {
      SCOPED_TRACE(std::string(name) + (cached ? ", cached" : ", nothing cached"));
      RemoteConfig::ResetInstance();
      delivered.clear();
      OfflineData::SetString(OfflineKeys::BUILD_NUMBER, "119");
      if (cached) Cache("");
      else Lumetta::Utils::DeleteSaveFile(RemoteConfig::CONFIG_FILE);
      // Set in both branches, after Cache() may have written the key, so each pass starts with an
      // empty address and the check below shows that the load did not store one.
      OfflineData::SetString(OfflineKeys::CONFIG_URL, "");
      server_.AddConfigFile(name, file);
      server_.SetAnswers({{"configFile", name}});
      ASSERT_TRUE(Load(gameInfo_));
      const char* expected = cached ? kCachedId : kPackagedId;
      EXPECT_EQ(delivered, std::vector<std::string>{expected});
      // With nothing cached, the packaged default is not only delivered but also written to the
      // save file.
      EXPECT_EQ(CachedId(), expected);
      EXPECT_EQ(OfflineData::GetString(OfflineKeys::CONFIG_URL, "?"), "") << "the address is asked again next time";
      EXPECT_FALSE(RemoteConfig::Instance().IsOnlineConfigLoaded());
      EXPECT_TRUE(log_.Contains("has no levelsData"));
    }
  }
}

TEST_F(RemoteConfigTest, DamagedCacheIsDeletedAndTheDefaultDelivered) {
  // Writes plain text past SaveFile, so the bytes are not something LoadFile can decode.
  std::ofstream(engine::PersistentDataPath() / RemoteConfig::CONFIG_FILE, std::ios::binary) << "damaged";
  ASSERT_TRUE(RunTask(RemoteConfig::Instance().LoadOfflineConfig(Collect(), false)));
  EXPECT_EQ(delivered, std::vector<std::string>{kPackagedId});
  EXPECT_EQ(CachedId(), kPackagedId) << "the default replaced the damaged file";
  EXPECT_TRUE(log_.Contains(std::string(RemoteConfig::CONFIG_FILE) + ": ")) << "the message names the file";
}

// A cache without levels (left by an earlier build that cached such answers)
// is replaced by the default.
TEST_F(RemoteConfigTest, CacheWithoutLevelsIsReplacedByTheDefault) {
  GameConfig empty;
  empty.cfgId = "empty";
  // The file itself decodes without trouble. Only the missing levels make it unusable, unlike the
  // damaged file in the test above.
  ASSERT_TRUE(Lumetta::Utils::SaveFile(empty, RemoteConfig::CONFIG_FILE));
  ASSERT_TRUE(RunTask(RemoteConfig::Instance().LoadOfflineConfig(Collect(), false)));
  EXPECT_EQ(delivered, std::vector<std::string>{kPackagedId});
  EXPECT_EQ(CachedId(), kPackagedId);
}

TEST_F(RemoteConfigTest, UnreadableDefaultDeliversNothing) {
  // An empty folder stands in for the package, so the default configuration cannot be read from
  // it.
  services_test::TempFolder emptyPackage;
  const auto package = engine::PackageDataPath();
  engine::SetPackageDataPath(emptyPackage.path());
  // The task still runs to its end when there is nothing to deliver. The callback is skipped
  // altogether rather than given an empty configuration.
  ASSERT_TRUE(RunTask(RemoteConfig::Instance().LoadOfflineConfig(Collect(), true)));
  engine::SetPackageDataPath(package);
  EXPECT_TRUE(delivered.empty());
  EXPECT_TRUE(log_.Contains("Config/data.bin"));
}

}  // namespace
