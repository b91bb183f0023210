// One headless bot run of drawgame against the reference API server: the level
// bot wins three LegSpin levels, pressing Next after each, and skips one more
// with a rewarded video. The ad stand-ins fill 80% of requests with seeded load
// failures, so the game must retry and still never wait on an ad that does not
// come. The server's admin API shows what the game reported.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/program_support/ApiServerProcess.h"
#include "tests/program_support/DrawgameRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const std::vector<std::string> kLevels{"LegSpin_1", "LegSpin_2", "LegSpin_3", "LegSpin_4"};
constexpr int kSkippedLevel = 2;                            // the bot's second level is skipped
constexpr double kMinRevenue = 0.0002, kMaxRevenue = 0.03;  // the settings' lowest and highest revenue

// Ad settings of a realistic run: no format fills every request, loads fail with
// the SDK's codes; short full-screen ads so the run stays quick.
const char* kAdMediationSettings = R"({
  "seed": 11, "initDelay": 0.5, "autoClose": true,
  "banner": {"fillRate": 0.8, "minLatency": 0.3, "maxLatency": 1.0, "minRevenue": 0.0002, "maxRevenue": 0.0008,
             "failureCodes": [204, -1009], "refreshSeconds": 4, "network": "TestBannerNetwork"},
  "interstitial": {"fillRate": 0.8, "minLatency": 0.5, "maxLatency": 1.5, "minRevenue": 0.002, "maxRevenue": 0.01,
                   "failureCodes": [204, -1009, -5001], "displayFailRate": 0, "duration": 2,
                   "network": "TestInterstitialNetwork"},
  "rewarded": {"fillRate": 0.8, "minLatency": 0.5, "maxLatency": 1.5, "minRevenue": 0.005, "maxRevenue": 0.03,
               "failureCodes": [204, -1009], "displayFailRate": 0, "duration": 3, "network": "TestRewardedNetwork"}
})";

// The shipped configuration with the four levels and pacing short enough for a
// short run: an interstitial may come one second after the last.
json GameConfiguration() {
  std::ifstream in(fs::path(DG_SOURCE_DIR) / "content" / "Config" / "data.json");
  json config = json::parse(in);
  config["levelsData"] = kLevels;
  config["adsFrequencyDef"] = {{"DelayLoadBanner", 1}, {"DelayLoadRV", 1}, {"DelayLoadInt", 1}, {"Interstitial", 1},
                               {"RetryTime", 1},       {"WaitingTime", 2}, {"NumOfRetry", 3}};
  return config;
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::remove(path);  // a link into the built package
  std::ofstream(path) << text;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The built package linked file by file, with this run's configuration and ad settings.
fs::path Package(const fs::path& dir, const fs::path& configFile) {
  const fs::path package = PackageWithConfig(dir, configFile);
  WriteFile(package / "Config" / "sdk" / "ad_mediation.json", kAdMediationSettings);
  return package;
}

// One run shared by the checks below: starting the program and the server is the slow part.
class AdsEndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("ads_e2e_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "server");
    fs::create_directories(dir_ / "data");
    const fs::path configFile = dir_ / "game.json";
    WriteFile(configFile, GameConfiguration().dump(2));
    const fs::path package = Package(dir_, configFile);
    server_ = new ApiServerProcess(dir_ / "server", configFile);
    if (server_->Port() == 0) return;
    const std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 " + std::string(DG_BINARY_DIR) +
        "/bin/drawgame --headless --bot 3 --bot-skip " + std::to_string(kSkippedLevel) +
        " --api-url http://127.0.0.1:" + std::to_string(server_->Port()) + "/ --data-dir " + (dir_ / "data").string() +
        " --content-dir " + package.string() + " > " + (dir_ / "drawgame.txt").string() + " 2>&1";
    status_ = std::system(command.c_str());
    out_ = ReadFile(dir_ / "drawgame.txt");
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
    if (!::testing::UnitTest::GetInstance()->Failed()) fs::remove_all(dir_);  // kept for a look after a failure
  }
  void SetUp() override { ASSERT_NE(server_->Port(), 0) << ReadFile(dir_ / "server" / "apiserver.txt"); }

  static json Rows(const std::string& table) { return server_->Rows(table); }
  static std::multiset<std::string> EventNames() {
    std::multiset<std::string> names;
    for (const json& row : Rows("events")) names.insert(row.at("eventName").get<std::string>());
    return names;
  }

  static inline fs::path dir_;
  static inline ApiServerProcess* server_ = nullptr;
  static inline int status_ = -1;
  static inline std::string out_;
};

TEST_F(AdsEndToEnd, BotWinsThreeLevelsAndSkipsOneWithoutWaitingOnAds) {
  EXPECT_EQ(status_, 0) << "exit 124 is the time-out: the game waited on an ad\n" << out_;
  const std::vector<std::string> expected{kLevels[0] + " won", kLevels[1] + " skipped", kLevels[2] + " won",
                                          kLevels[3] + " won"};
  EXPECT_EQ(BotResults(out_), expected) << out_;
}

TEST_F(AdsEndToEnd, LoadFailuresHappenAndAreRetried) {
  // At 80% fill a run of this length meets failed loads; each is retried, so every format still loads.
  EXPECT_NE(out_.find("Failed to load"), std::string::npos) << out_;
  const std::multiset<std::string> names = EventNames();
  for (const char* loaded : {"loaded_banner", "loaded_interstitial", "loaded_rewarded_video"})
    EXPECT_GT(names.count(loaded), 0u) << loaded;
}

TEST_F(AdsEndToEnd, NextShowsAnInterstitialAndSkipARewardedVideo) {
  const std::multiset<std::string> names = EventNames();
  // Each full-screen ad reports its impression on display and again on its paid revenue.
  const std::map<std::string, size_t> atLeast{{"impression_interstitial", 2},   {"closed_interstitial", 1},
                                              {"impression_rewarded_video", 2}, {"video_reward_received", 1},
                                              {"closed_rewarded_video", 1},     {"impression_banner", 1}};
  for (const auto& [name, count] : atLeast) EXPECT_GE(names.count(name), count) << name;
  // One interstitial opportunity is skipped after the rewarded video, and the bot
  // stops at the last result screen: of the two Next presses one shows an ad.
  EXPECT_EQ(names.count("closed_interstitial"), 1u);
  EXPECT_EQ(names.count("closed_rewarded_video"), 1u);
}

TEST_F(AdsEndToEnd, PaidImpressionsAreRecordedPerFormat) {
  const json impressions = Rows("impressions");
  std::multiset<std::string> formats;
  for (const json& row : impressions) {
    formats.insert(row.at("adUnit").get<std::string>());
    EXPECT_EQ(row.at("mediation"), "max");
    EXPECT_EQ(row.at("currency"), "USD");
    EXPECT_FALSE(row.at("adUnitId").get<std::string>().empty());
    EXPECT_FALSE(row.at("userId").get<std::string>().empty()) << "impressions carry the player's id";
    const double revenue = row.at("revenue");
    EXPECT_GE(revenue, kMinRevenue);
    EXPECT_LE(revenue, kMaxRevenue);
  }
  EXPECT_EQ(formats.count("interstitial"), 1u);
  EXPECT_EQ(formats.count("rewarded"), 1u);
  EXPECT_GE(formats.count("banner"), 1u);
  // Each paid impression is also a tracking event; the banner goes on earning while
  // the last events wait in the queue, so the server may hold fewer events than rows.
  const std::multiset<std::string> names = EventNames();
  EXPECT_GE(names.count("impression_banner"), 1u);
  EXPECT_LE(names.count("impression_banner"), formats.count("banner"));
}

}  // namespace
