// The drawgame program over six shipped levels against the reference API
// server, as a player meets it: pictures of every level and of every result
// screen (also after Settings was opened and closed over it), checked by
// their pixels, and what the server received from the services around the
// levels (push registration, cross-promotion, audio ads). And the server as
// a person starts it, with no options at all, playing the package's own
// level list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/texture_io.h"
#include "tests/program_support/ApiServerProcess.h"
#include "tests/program_support/DrawgameRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The first six levels of a seven-level list (so every result screen played
// has a level after it), with the push level at 2, cross-promotion on, the
// rating prompt after the third level and short ad pacing, so that
// interstitials and the audio ads after them come within the run.
const std::vector<std::string> kLevels = {"LegSpin_1",      "GestureDance_1", "DrawAI_1", "LegSpin_2",
                                          "GestureDance_2", "DrawAI_2",       "LegSpin_3"};
constexpr int kPlayed = 6;

json RunConfiguration() {
  return {{"cfgId", "shipped-run"},
          {"levelsData", kLevels},
          {"pushNotificationMinLevel", 2},
          {"showCrossPromote", true},
          {"reviewLevel", 3},
          {"audioAdsTimer", 1},
          {"adsFrequencyDef",
           {{"DelayLoadBanner", 5},
            {"DelayLoadRV", 5},
            {"DelayLoadInt", 1},
            {"Interstitial", 1},
            {"RetryTime", 10},
            {"WaitingTime", 10},
            {"NumOfRetry", 3}}}};
}

struct Rgb {
  int r, g, b;
};

// A point of the 720 x 1280 screen in pixels from its lower left, the
// colour a template gives the element there (and the colour it has while
// its button cannot be pressed), and what the element is.
struct Probe {
  const char* element;
  int x, y;
  Rgb colour;
  std::optional<Rgb> dimmed;
};

// Game view: the title's plate, the retry and skip buttons (skip is dimmed
// while no rewarded video is ready).
const Probe kLevelProbes[] = {
    {"title", 195, 1210, {0x2E, 0x3A, 0x59}, std::nullopt},
    {"retry", 35, 1240, {0xFF, 0x8A, 0x3D}, std::nullopt},
    {"skip", 600, 1240, {0x7A, 0x5C, 0xFF}, Rgb{150, 153, 227}},
};

class ShippedRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = fs::temp_directory_path() / ("drawgame_shipped_run_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const fs::path config = folder_ / "config.json";
    std::ofstream(config) << RunConfiguration().dump();
    server_ = std::make_unique<ApiServerProcess>(folder_ / "server", config);
    if (server_->Port() == 0) return;
    const fs::path package = PackageWithConfig(folder_, config);
    status_ = RunDrawgame("--bot " + std::to_string(kPlayed) + " --bot-shots " + Pictures().string() + " --api-url " +
                              server_->BaseUrl() + " --data-dir " + (folder_ / "game").string() + " --content-dir " +
                              package.string(),
                          folder_, out_);
  }
  static void TearDownTestSuite() {
    server_.reset();
    if (!::testing::Test::HasFailure()) fs::remove_all(folder_);
  }
  void SetUp() override {
    ASSERT_NE(server_->Port(), 0) << "the API server printed no ready line";
    ASSERT_EQ(status_, 0) << out_;
    std::vector<std::string> won;
    for (int i = 0; i < kPlayed; ++i) won.push_back(kLevels[i] + " won");
    ASSERT_EQ(BotResults(out_), won) << out_;
  }

  static fs::path Pictures() { return folder_ / "pictures"; }
  // The picture of the `place`-th level (from 1): "play", "result" or "result_again".
  static fs::path Picture(int place, const std::string& what) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", place);
    return Pictures() / (std::string(number) + "_" + kLevels[place - 1] + "_" + what + ".png");
  }

  static inline fs::path folder_;
  static inline std::unique_ptr<ApiServerProcess> server_;
  static inline int status_ = -1;
  static inline std::string out_;
};

// The largest channel difference between the picture's pixel and the
// probe's colour (or its dimmed colour, whichever is nearer).
int Distance(const engine::Texture& picture, const Probe& probe) {
  const engine::Color32 p = picture.GetPixel(probe.x, probe.y);
  auto from = [&p](Rgb c) { return std::max({std::abs(p.r - c.r), std::abs(p.g - c.g), std::abs(p.b - c.b)}); };
  return probe.dimmed ? std::min(from(probe.colour), from(*probe.dimmed)) : from(probe.colour);
}

std::string Describe(const engine::Texture& picture, int x, int y) {
  const engine::Color32 p = picture.GetPixel(x, y);
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

TEST_F(ShippedRun, EveryLevelShowsItsTitleRetryAndSkip) {
  for (int place = 1; place <= kPlayed; ++place) {
    const auto picture = engine::LoadTexture(Picture(place, "play").string());
    ASSERT_TRUE(picture) << Picture(place, "play");
    for (const Probe& probe : kLevelProbes)
      EXPECT_LE(Distance(*picture, probe), 24)
          << kLevels[place - 1] << ": no " << probe.element << " drawn at (" << probe.x << ", " << probe.y
          << "), found " << Describe(*picture, probe.x, probe.y);
  }
}

// The result screen: Next (green) at the bottom and the round Settings
// button (violet) at the top right, over the dimmed level. Settings opened
// and closed over it must leave it drawn as before.
TEST_F(ShippedRun, EveryResultScreenShowsNextAlsoAfterSettingsWasClosedOverIt) {
  const Probe probes[] = {
      {"Next", 230, 205, {0x4C, 0xC3, 0x8A}, std::nullopt},
      {"Settings", 640, 1163, {0x7A, 0x5C, 0xFF}, std::nullopt},
  };
  for (int place = 1; place <= kPlayed; ++place)
    for (const char* what : {"result", "result_again"}) {
      const auto picture = engine::LoadTexture(Picture(place, what).string());
      ASSERT_TRUE(picture) << Picture(place, what);
      for (const Probe& probe : probes)
        EXPECT_LE(Distance(*picture, probe), 40)
            << kLevels[place - 1] << " " << what << ": no " << probe.element << " drawn at (" << probe.x << ", "
            << probe.y << "), found " << Describe(*picture, probe.x, probe.y);
    }
}

TEST_F(ShippedRun, TheServerHoldsThePushRegistrationCrossPromotionAndAudioAdEvents) {
  const json push = server_->Rows("push_registrations");
  ASSERT_FALSE(push.empty()) << "no push registration reached the server";
  EXPECT_FALSE(push[0].value("token", "").empty());
  const json opened = server_->Events("open");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(push[0].value("lmUid", ""), opened[0].value("lmUid", "-")) << "registered with the device's LMUID";

  const json promo = server_->Rows("xpromo_events", "?eventName=impression_cross_promo");
  EXPECT_FALSE(promo.empty()) << "no cross-promotion impression reached the server";

  for (const char* audio : {"showed_OdeeoAds", "impression_OdeeoAds"})
    EXPECT_FALSE(server_->Events(audio).empty()) << "no " << audio << " event reached the server";
}

// The first level's tutorial hand, drawn before the first stroke: a white
// glove with an ink outline over the sky (where only the climber's small
// eye is white otherwise).
TEST(TutorialHand, IsDrawnOnTheFirstLevelUntilTheFirstStroke) {
  const fs::path folder = FreshTestFolder();
  const fs::path picture = folder / "tutorial.png";
  std::string out;
  // Frame 400: the first level has begun and no stroke was drawn.
  ASSERT_EQ(RunDrawgame("--frames 400 --screenshot " + picture.string() + " --data-dir " + (folder / "game").string(),
                        folder, out),
            0)
      << out;
  const auto shot = engine::LoadTexture(picture.string());
  ASSERT_TRUE(shot) << out;
  int white = 0;
  for (int y = 300; y < 1000; ++y)
    for (int x = 0; x < shot->Width(); ++x) {
      const engine::Color32 p = shot->GetPixel(x, y);
      if (p.r > 245 && p.g > 245 && p.b > 245) ++white;
    }
  EXPECT_GT(white, 3000) << "white pixels of the hand in the play area";
}

// A bot asked for more levels than the list holds stops at the last result
// screen at once, says so, and fails the run (not at its 600-second cap).
TEST(BotAtTheEndOfTheList, StopsAtOnceWithALineAndAFailedStatus) {
  const fs::path folder = FreshTestFolder();
  const fs::path package = PackageWithLevels(folder, {"LegSpin_1", "LegSpin_2"});
  std::string out;
  const int status = RunDrawgame(
      "--bot 3 --data-dir " + (folder / "game").string() + " --content-dir " + package.string(), folder, out);
  EXPECT_NE(status, 0) << out;
  EXPECT_EQ(BotResults(out), (std::vector<std::string>{"LegSpin_1 won", "LegSpin_2 won"})) << out;
  EXPECT_NE(out.find("the bot stops after 2 of 3 levels: LegSpin_2 is the end of the level list"), std::string::npos)
      << out;
  std::smatch simulated;
  ASSERT_TRUE(std::regex_search(out, simulated, std::regex(R"(([0-9.]+) simulated seconds)"))) << out;
  EXPECT_LT(std::stod(simulated[1].str()), 120) << "it did not wait for the bot's time limit";
}

// The server started with no options serves the package's own level list:
// a bot run of five levels against it wins them all and records them.
TEST(FreshServer, FiveLevelsWonAgainstAServerStartedWithoutOptions) {
  const fs::path folder = FreshTestFolder();
  ApiServerProcess server(folder / "server", ApiServerProcess::NoOptions{});
  if (server.Port() == 0) GTEST_SKIP() << "the server's default port 8080 is taken on this machine";
  ASSERT_EQ(server.Port(), 8080);
  std::string out;
  const fs::path data = folder / "game";
  const int status = RunDrawgame("--bot 5 --api-url " + server.BaseUrl() + " --data-dir " + data.string(), folder, out);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(BotResults(out).size(), 5u) << out;
  for (const std::string& result : BotResults(out)) EXPECT_TRUE(result.ends_with(" won")) << result;
  EXPECT_TRUE(fs::exists(data / "game.bin"));
  const json firstLevel = server.Events("level_attempts_1");
  ASSERT_EQ(firstLevel.size(), 1u) << "the run talked to the server";
  EXPECT_EQ(firstLevel[0].value("cfgId", ""), "apiserver-default") << "the served configuration was played";
}

}  // namespace
