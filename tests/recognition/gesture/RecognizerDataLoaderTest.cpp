/*
 * Runs the template load from a packaged file to a filled recognizer, inside a real engine with
 * its own data folders. Each test writes a file with WritePackaged, calls Load, then looks at
 * three things the fixture collects: the recognizer, the loaded flag and the logged error lines.
 * Good data must set the flag and log nothing; bad data must leave the flag unset and log an
 * error.
 */
#include "recognition/gesture/RecognizerDataLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/platform/data_paths.h"
#include "recognition/gesture/DollarRecognizer.h"
#include "services/util/Logger.h"

namespace {

using namespace Lumetta;
namespace fs = std::filesystem;

class Host : public engine::Component {};

// A game's side of the load: what OnDataLoaded does, and the error log.
class LoaderTest : public testing::Test {
 protected:
  // Each test gets a folder under its own name, emptied first, so files from an earlier run or
  // another test cannot be found by mistake. The paths must be set before Load starts the engine
  // task.
  void SetUp() override {
    folder_ =
        fs::path(DG_BINARY_DIR) / "gesture-loader-test" / testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "package");
    engine::SetPackageDataPath(folder_ / "package");
    engine::SetPersistentDataPath(folder_ / "data");
    Utilities::Logger::SetEchoToConsole(false);
    logId_ = Utilities::Logger::LineWritten().Add(
        [this](Utilities::LogChannel channel, const std::string& line, const engine::Object*) {
          if (channel == Utilities::LogChannel::Error) errors.push_back(line);
        });
  }
  void TearDown() override {
    // The listener captures this fixture, so it has to go before the fixture is destroyed;
    // otherwise a later log line would call into a dead object.
    Utilities::Logger::LineWritten().Remove(logId_);
    Utilities::Logger::SetEchoToConsole(true);
  }

  void WritePackaged(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(folder_ / "package" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Runs the load as a game does: InitData, then the loaded flag.
  void Load(const std::string& name) {
    engine::Engine engine;
    Host* host = engine::GameObject::Create("game")->AddComponent<Host>();
    // The flag is set after InitData, so an exception thrown there leaves it false.
    // BadTemplateLineStopsTheLoadAfterTheTemplatesBefore relies on this order.
    host->StartTask(LoadRecognizerData(name, [this](const RecognizerData& data) {
      recognizer.InitData(data.Content);
      isGestureDataLoaded = true;
    }));
    engine.RunFrames(3);
  }

  DollarRecognizer recognizer;
  bool isGestureDataLoaded = false;
  std::vector<std::string> errors;

 private:
  fs::path folder_;
  engine::Event<Utilities::LogChannel, const std::string&, const engine::Object*>::Id logId_ = 0;
};

// Text in between lands in Content after the CHECK line and before the LINE line, which lets a
// test put a malformed line between two good ones.
RecognizerData TwoTemplates(const std::string& between = "") {
  RecognizerData data;
  data.Add("CHECK", std::vector<glm::vec2>{{0, 5}, {3, 0}, {10, 10}});
  data.Content += between;
  data.Add("LINE", std::vector<glm::vec2>{{0, 0}, {10, 0}});
  return data;
}

TEST_F(LoaderTest, LoadsThePackagedFile) {
  WritePackaged("recognizer.dat", SerializeRecognizerData(TwoTemplates()));
  Load("recognizer.dat");
  EXPECT_TRUE(isGestureDataLoaded);
  EXPECT_EQ(recognizer.EnumerateGestures(), (std::vector<std::string>{"CHECK", "LINE"}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(LoaderTest, UnreadableFilesAreLoggedAndNotHandedOn) {
  WritePackaged("empty.dat", {});
  WritePackaged("text.dat", {'O', '|', '1', ',', '2', '\n'});
  for (const char* name : {"missing.dat", "empty.dat", "text.dat"}) {
    // Only the errors are reset for each file. The flag is not, so once one file loads, the check
    // also fails for the names after it.
    errors.clear();
    Load(name);
    EXPECT_FALSE(isGestureDataLoaded) << name;
    ASSERT_FALSE(errors.empty()) << name;
    EXPECT_EQ(errors.back().rfind("[Lumetta]", 0), 0u) << errors.back();
    EXPECT_NE(errors.back().find(name), std::string::npos) << errors.back();
  }
}

TEST_F(LoaderTest, BadTemplateLineStopsTheLoadAfterTheTemplatesBefore) {
  WritePackaged("recognizer.dat", SerializeRecognizerData(TwoTemplates("NO BAR HERE\n")));
  Load("recognizer.dat");
  EXPECT_FALSE(isGestureDataLoaded);
  // CHECK was added before the bad line was reached and stays in the recognizer; LINE comes after
  // it and is not read.
  EXPECT_EQ(recognizer.EnumerateGestures(), std::vector<std::string>{"CHECK"});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("NO BAR HERE"), std::string::npos) << errors[0];
}

}  // namespace
