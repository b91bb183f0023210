// Against .NET itself (Mono's BinaryFormatter): what .NET writes today reads
// into our records, and what we write .NET reads into its classes. Skipped
// when mcs or mono is missing; the committed fixtures cover the first half
// without them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dotnet_records.h"
#include "engine/serial/reader.h"
#include "run_program.h"
#include "test_support.h"

namespace {

using Lumetta::SDK::GameConfig;
using Lumetta::SDK::TrackingEvent;

// Compiles the C# checker anew for each test into a temporary folder, which also holds the files
// passed between the two sides.
class DotnetInterop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!serialtest::OnPath("mcs mono"))
      GTEST_SKIP() << "mcs and mono are not installed (Debian: mono-mcs mono-runtime)";
    folder_ = serialtest::MakeTempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The assembly takes its name from the output file, and .NET writes that name into the stream
    // as the library of its classes. ExpectDotnetShapes compares it, so renaming the file would
    // break the match.
    exe_ = folder_ / "Lumetta.SDK.exe";
    std::string source = std::string(DG_SOURCE_DIR) + "/tests/engine/serial/dotnet/NrbfCheck.cs";
    serialtest::ProgramRun compile =
        serialtest::RunProgram("mcs -nologo -out:'" + exe_.string() + "' '" + source + "'");
    // A fatal failure in SetUp keeps the test body from running without a program.
    ASSERT_EQ(compile.exitCode, 0) << compile.out << compile.err;
  }
  void TearDown() override {
    // TearDown runs after a skip too, and the folder is then still unset.
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // The arguments go to the command line as they are, so callers quote their own paths.
  serialtest::ProgramRun Mono(const std::string& arguments) {
    return serialtest::RunProgram("mono '" + exe_.string() + "' " + arguments);
  }

  // The text .NET prints for the KIND record in `bytes`.
  std::string PrintedByDotnet(const std::string& kind, const serialtest::Bytes& bytes) {
    serialtest::SaveFile(folder_ / "ours.bin", bytes);
    serialtest::ProgramRun run = Mono("print " + kind + " '" + (folder_ / "ours.bin").string() + "' '" +
                                      (folder_ / "printed.txt").string() + "'");
    // Not an ASSERT, which needs a function returning void. After a failed run the comparison in
    // the caller fails as well.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::stringstream text;
    text << std::ifstream(folder_ / "printed.txt").rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
  std::filesystem::path exe_;
};

// The program writes files with the same names as the committed fixtures, so the expected records
// serve both.
TEST_F(DotnetInterop, WeReadWhatDotnetWritesNow) {
  serialtest::ProgramRun run = Mono("write '" + folder_.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto file = [&](const char* name) { return serialtest::LoadFile(folder_ / name); };
  EXPECT_EQ(Lumetta::SDK::DecodeGameConfig(file("gameconfig.bin")), serialtest::DotnetSampleConfig());
  EXPECT_EQ(Lumetta::SDK::DecodeGameConfig(file("gameconfig_nulls.bin")), serialtest::DotnetNullsConfig());
  EXPECT_EQ(Lumetta::SDK::DecodeTrackingEvents(file("tracking.bin")), serialtest::DotnetSampleEvents());
  EXPECT_TRUE(Lumetta::SDK::DecodeTrackingEvents(file("tracking_empty.bin")).empty());
  serialtest::ExpectDotnetShapes(engine::nrbf::Read(file("shapes.bin")));
}

TEST_F(DotnetInterop, DotnetReadsWhatWeWrite) {
  // Covers what the other two configs may not: no nested record at all and a list without entries.
  GameConfig noPacing;
  noPacing.adsFrequencyDef.reset();
  noPacing.levelsData.clear();
  for (const GameConfig& config : {GameConfig{}, serialtest::DotnetSampleConfig(), noPacing})
    EXPECT_EQ(PrintedByDotnet("gameconfig", Lumetta::SDK::EncodeGameConfig(config)), serialtest::ConfigText(config));

  std::vector<TrackingEvent> full;
  // Cycles through the three samples but gives each event its own id and shifts its time. Event 4
  // is sample 1 with id "event-4" and time 1718000005004.
  for (int i = 0; i < 3000; ++i) {
    TrackingEvent event = serialtest::DotnetSampleEvents()[i % 3];
    event.eId = "event-" + std::to_string(i);
    event.timeInMs += i;
    full.push_back(event);
  }
  for (const auto& events : {std::vector<TrackingEvent>{}, serialtest::DotnetSampleEvents(), full})
    EXPECT_EQ(PrintedByDotnet("tracking", Lumetta::SDK::EncodeTrackingEvents(events)), serialtest::EventsText(events));
}

}  // namespace
