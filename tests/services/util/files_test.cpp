/*
 * Checks save file lookup and deletion, the reading of packaged text, bytes and bundles, and the
 * delayed callback. One temporary folder serves as both save folder and package folder, so a file
 * written by a test is visible to either side. Tasks are started on a component and, apart from
 * bundles, deliver their result when the engine runs frames, so the tests start a task, advance
 * frames and then look at what the callback collected. Failures are observed through a log
 * listener that gathers error lines.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/data_paths.h"
#include "services/util/DelayRun.h"
#include "services/util/PackagedData.h"
#include "services/util/SaveFiles.h"
#include "tests/appcore_support/temp_data_dir.h"

namespace {

using Lumetta::Utilities::LogChannel;
using Lumetta::Utilities::Logger;

// The package path, the listener and the console echo are global state, so the destructor puts
// them back. The listener captures this and would write into a destroyed vector if it stayed
// registered.
class UtilFilesTest : public ::testing::Test {
 protected:
  // The old path is taken in the initialiser list, before the body points the package path at the
  // temporary folder.
  UtilFilesTest() : previousPackage(engine::PackageDataPath()) {
    Logger::SetEchoToConsole(false);
    listener = Logger::LineWritten().Add([this](LogChannel c, const std::string& l, const engine::Object*) {
      if (c == LogChannel::Error) errors.push_back(l);
    });
    engine::SetPackageDataPath(dir.path());
    runner = engine::GameObject::Create("Runner")->AddComponent<engine::Component>();
  }
  ~UtilFilesTest() override {
    engine::SetPackageDataPath(previousPackage);
    Logger::LineWritten().Remove(listener);
    Logger::SetEchoToConsole(true);
  }
  // The temporary stream closes at the end of the statement, so the content is on disk when the
  // test goes on.
  void Write(const std::string& name, const std::string& content) { std::ofstream(dir.path() / name) << content; }

  appcore_test::TempDataDir dir;
  std::filesystem::path previousPackage;
  engine::Engine engine;
  engine::Component* runner;
  std::vector<std::string> errors;
  uint64_t listener;
};

TEST_F(UtilFilesTest, DeleteSaveFileOnlyWhenItExists) {
  EXPECT_FALSE(Lumetta::Utils::IsSaveFileExist("save.bin"));
  // A missing file is an ordinary false, not an error: nothing may be logged.
  EXPECT_FALSE(Lumetta::Utils::DeleteSaveFile("save.bin"));
  EXPECT_TRUE(errors.empty());
  Write("save.bin", "x");
  EXPECT_TRUE(Lumetta::Utils::IsSaveFileExist("save.bin"));
  EXPECT_TRUE(Lumetta::Utils::DeleteSaveFile("save.bin"));
  EXPECT_FALSE(Lumetta::Utils::IsSaveFileExist("save.bin"));
}

TEST_F(UtilFilesTest, PackagedTextArrivesOnALaterFrame) {
  Write("hello.txt", "line 1\nline 2");
  std::vector<std::string> got;
  runner->StartTask(Lumetta::Utils::GetPackagedText("hello.txt", [&](const std::string& t) { got.push_back(t); }));
  // Nothing may be delivered from inside StartTask; the first frame after it brings the text.
  EXPECT_TRUE(got.empty());
  engine.Frame();
  EXPECT_EQ(got, std::vector<std::string>{"line 1\nline 2"});
}

TEST_F(UtilFilesTest, UnreadableOrOutsidePathsStillCallBackWithNothing) {
  // The length is passed because the data contains a zero byte, at which a plain C string would
  // end.
  Write("bytes.bin", std::string("\x01\x00\x02", 3));
  // Paths that leave the package folder are refused like missing files. In "sub/../../x" the first
  // ".." cancels "sub" and the second steps outside.
  const struct {
    std::string path;
    std::vector<uint8_t> content;
    size_t errors;
  } cases[] = {
      {"bytes.bin", {1, 0, 2}, 0}, {"missing.bin", {}, 1}, {"../bytes.bin", {}, 1},
      {"/etc/hostname", {}, 1},    {"sub/../../x", {}, 1},
  };
  for (const auto& c : cases) {
    errors.clear();
    int calls = 0;
    // The 42 is a marker: an empty result proves that the callback assigned it.
    std::vector<uint8_t> got{42};
    runner->StartTask(
        Lumetta::Utils::GetPackagedData(c.path, [&](const std::vector<uint8_t>& b) { got = b, ++calls; }));
    engine.Frame();
    EXPECT_EQ(calls, 1) << c.path;
    EXPECT_EQ(got, c.content) << c.path;
    EXPECT_EQ(errors.size(), c.errors) << c.path;
  }
}

TEST_F(UtilFilesTest, CallbackExceptionIsLogged) {
  Write("a.txt", "a");
  // The exception must not escape from Frame; it ends up as one error line made of the tag and its
  // text.
  runner->StartTask(
      Lumetta::Utils::GetPackagedText("a.txt", [](const std::string&) { throw std::runtime_error("bad text"); }));
  engine.Frame();
  EXPECT_EQ(errors, std::vector<std::string>{"[Lumetta]bad text"});
}

struct FakeBundle {
  std::string path;
};

TEST_F(UtilFilesTest, BundleLoadsThroughTheAssetLoaderOrLogsAssetBundle) {
  // The loader answers null for a missing file. That must become a log line and not a callback, as
  // collect dereferences the pointer.
  engine::RegisterAssetLoader<FakeBundle>([](const std::string& p) {
    return std::filesystem::exists(p) ? std::make_shared<FakeBundle>(FakeBundle{p}) : nullptr;
  });
  Write("fonts_arabic", "pack");
  std::vector<std::string> loaded;
  auto collect = [&](std::shared_ptr<FakeBundle> b) { loaded.push_back(b->path); };
  runner->StartTask(Lumetta::Utils::GetPackagedBundle<FakeBundle>("fonts_arabic", collect));
  runner->StartTask(Lumetta::Utils::GetPackagedBundle<FakeBundle>("fonts_missing", collect));
  // No frame has run, so bundles are loaded within StartTask.
  EXPECT_EQ(loaded, std::vector<std::string>{(dir.path() / "fonts_arabic").string()});
  EXPECT_EQ(errors, std::vector<std::string>{"[AssetBundle]cannot load the package fonts_missing"});
}

TEST_F(UtilFilesTest, DelayRunWaitsScaledGameTime) {
  int ran = 0;
  runner->StartTask(Lumetta::Utils::DelayRun(2.0f, [&] { ++ran; }));
  engine.RunFrames(119);  // 60 frames per second: 1.983 s
  EXPECT_EQ(ran, 0);
  // Frame 120 completes the two seconds.
  engine.RunFrames(1);
  EXPECT_EQ(ran, 1);
  engine::Time::SetTimeScale(0);
  runner->StartTask(Lumetta::Utils::DelayRun(0.1f, [&] { ++ran; }));
  engine.RunSeconds(1);
  EXPECT_EQ(ran, 1);  // paused game time does not advance the delay
  engine::Time::SetTimeScale(1);
  // A null callback with no delay has no expectation to check; the test passes if the frames run
  // without a crash.
  runner->StartTask(Lumetta::Utils::DelayRun(0.0f, nullptr));
  engine.RunFrames(2);
}

}  // namespace
