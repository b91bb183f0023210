// The nrbf program: building records from JSON, dumping streams as JSON,
// and the default configuration it builds into the content.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/serial/json_mapping.h"
#include "run_program.h"
#include "services/config_data/GameConfig.h"
#include "services/tracking/TrackingEvent.h"
#include "test_support.h"

namespace {

using Lumetta::SDK::GameConfig;
using Lumetta::SDK::TrackingEvent;

// Single quotes keep spaces in the path from splitting the argument when the shell parses the
// command line. The path itself must not contain a single quote, which would end the quoting
// early.
std::string Quote(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The temporary stream is destroyed at the end of the statement, so the text is flushed and the
// file closed before the next program opens it.
void WriteText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// Gives a test its own folder, so the fixed names in.json and out.bin cannot clash between tests.
// Build writes the source and runs the program, and Output then reads what that run left behind.
class NrbfTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name becomes part of the folder name, so this must happen in SetUp, while
    // a test is current.
    folder_ = serialtest::MakeTempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Builds KIND from `json`; returns the run and leaves the stream in out.bin.
  serialtest::ProgramRun Build(const std::string& kind, const std::string& json) {
    WriteText(folder_ / "in.json", json);
    return serialtest::RunNrbf("build " + kind + " " + Quote(folder_ / "in.json") + " " + Quote(folder_ / "out.bin"));
  }
  // An absent file reads as an empty vector here, so check the exit code of Build before decoding
  // the result.
  serialtest::Bytes Output() const { return serialtest::LoadFile(folder_ / "out.bin"); }

  std::filesystem::path folder_;
};

TEST_F(NrbfTool, BuildsGameConfigWithDefaultsForMissingMembers) {
  // ASSERT rather than EXPECT, because after a failed build there is no stream worth decoding.
  ASSERT_EQ(Build("gameconfig", R"({"cfgId": "c7", "levelsData": ["LegSpin_1"], "adsFrequencyDef": {"NumOfRetry": 1}})")
                .exitCode,
            0);
  GameConfig expected;
  expected.cfgId = "c7";
  expected.levelsData = {"LegSpin_1"};
  // emplace() creates the pacing record with its own defaults and returns a reference to it, so
  // NumOfRetry is the one pacing value that differs from a default record.
  expected.adsFrequencyDef.emplace().NumOfRetry = 1;
  EXPECT_EQ(Lumetta::SDK::DecodeGameConfig(Output()), expected);
}

TEST_F(NrbfTool, BuildsATrackingQueue) {
  ASSERT_EQ(Build("tracking", R"([{"eId": "a", "eventName": "open"}, {"eventName": "x", "value": "1", "level": "2"}])")
                .exitCode,
            0);
  std::vector<TrackingEvent> expected(2);
  expected[0].eId = "a";
  expected[0].eventName = "open";
  expected[1].eventName = "x";
  expected[1].value = "1";
  expected[1].level = "2";
  EXPECT_EQ(Lumetta::SDK::DecodeTrackingEvents(Output()), expected);
}

TEST_F(NrbfTool, DumpsMembersInStreamOrder) {
  serialtest::ProgramRun run = serialtest::RunNrbf(
      "dump " + Quote(std::filesystem::path(DG_SOURCE_DIR) / "tests/engine/serial/fixtures/gameconfig.bin"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // ordered_json keeps the keys in the order of the text. Plain nlohmann::json sorts them by name,
  // which would hide the stream order this test is about.
  auto json = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> names;
  for (const auto& [name, value] : json.items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"cfgId", "pushNotificationMinLevel", "debugCode", "reviewLevel",
                                             "showCrossPromote", "levelsData", "adsFrequencyDef", "discordLink",
                                             "checkiOS145", "attMinLevel", "audioAdsTimer"}));
  EXPECT_EQ(json["levelsData"],
            nlohmann::json::parse(R"(["LegSpin_1", "DrawAI_1", "LegSpin_2", "Café_1", "LegSpin_1"])"));
  EXPECT_EQ(json["adsFrequencyDef"]["Interstitial"], 60);
  // 12.5 has an exact binary form, so comparing for equality needs no tolerance.
  EXPECT_EQ(json["audioAdsTimer"], 12.5);
  // The dump reads back as the same record.
  EXPECT_EQ(engine::nrbf::FromJson<GameConfig>(nlohmann::json::parse(run.out)),
            Lumetta::SDK::DecodeGameConfig(serialtest::LoadFixture("gameconfig.bin")));
}

TEST_F(NrbfTool, DumpsNullsArraysAndSingles) {
  serialtest::ProgramRun run = serialtest::RunNrbf(
      "dump " + Quote(std::filesystem::path(DG_SOURCE_DIR) / "tests/engine/serial/fixtures/shapes.bin"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto json = nlohmann::json::parse(run.out);
  // The text is compared because a float 0.1 widened to double would print as 0.10000000149011612.
  // The dump has to give the short form of a single.
  EXPECT_EQ(json["aSingle"].dump(), "0.1");
  EXPECT_TRUE(json["boxedNull"].is_null());
  EXPECT_EQ(json["strings"].size(), 300u);
  EXPECT_EQ(json["jagged"], nlohmann::json::parse("[[1, 2], null]"));
  // JSON has no references between objects, so the shared object is expected in full under both
  // names and can only be compared by content.
  EXPECT_EQ(json["sharedAgain"], json["shared"]);
}

TEST_F(NrbfTool, ErrorsNameTheFileAndThePlace) {
  WriteText(folder_ / "bad.json", "{\"reviewLevel\": ");
  // The header takes 17 bytes, one for the record type and four for each of four integers. The
  // byte 99 therefore sits at offset 17, the place the message must name.
  serialtest::SaveFile(folder_ / "damaged.bin", serialtest::StreamBuilder().Header().U8(99).bytes());
  const struct {
    std::string arguments;
    int exitCode;
    std::string message;
  } cases[] = {
      {"", 2, "usage: nrbf dump FILE"},
      {"build nothing in.json out.bin", 2, "nrbf: unknown kind \"nothing\""},
      {"dump " + Quote(folder_ / "missing.bin"), 1, "missing.bin: cannot open the file"},
      {"dump " + Quote(folder_ / "damaged.bin"), 1,
       "damaged.bin: offset 17, record type 99: this record is not allowed in a serialized object graph"},
      {"build gameconfig " + Quote(folder_ / "bad.json") + " " + Quote(folder_ / "x.bin"), 1,
       "bad.json: [json.exception.parse_error"},
  };
  // Exit code 2 goes with a wrong command line and 1 with input that cannot be processed. The
  // message is searched for as a substring, so the temporary folder printed before a file name
  // does not matter.
  for (const auto& c : cases) {
    serialtest::ProgramRun run = serialtest::RunNrbf(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << "\n" << run.err;
  }
  serialtest::ProgramRun run = Build("gameconfig", R"({"adsFrequencyDef": {"Interstitial": "often"}})");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("JSON member adsFrequencyDef.Interstitial: expected an integer"), std::string::npos)
      << run.err;
  // The folder is fresh, the table above writes only to x.bin, and this test calls Build once, so
  // an out.bin could come only from the failed run.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "out.bin")) << "nothing is written for a bad source";
}

TEST(ShippedConfig, IsTheJsonSourceWithALevelList) {
  std::ifstream source(std::filesystem::path(DG_SOURCE_DIR) / "content/Config/data.json");
  GameConfig fromSource = engine::nrbf::FromJson<GameConfig>(nlohmann::json::parse(source));
  // data.bin comes from the build folder, so the content must be built before this test runs.
  GameConfig shipped = Lumetta::SDK::DecodeGameConfig(
      serialtest::LoadFile(std::filesystem::path(DG_BINARY_DIR) / "content/Config/data.bin"));
  EXPECT_EQ(shipped, fromSource);
  // Only the presence of LegSpin_1 to LegSpin_5 is required here; their order and any further
  // levels are left to the JSON source.
  for (int i = 1; i <= 5; ++i)
    EXPECT_NE(std::find(shipped.levelsData.begin(), shipped.levelsData.end(), "LegSpin_" + std::to_string(i)),
              shipped.levelsData.end());
  // An empty optional never equals a value, so this also requires the pacing record to be present.
  EXPECT_EQ(shipped.adsFrequencyDef, Lumetta::SDK::AdsFrequencyDef{});
  EXPECT_TRUE(shipped.debugCode.empty()) << "the package carries no developer unlock";
}

}  // namespace
