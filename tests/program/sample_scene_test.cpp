/*
 * Runs the built program as a separate process through the shell and judges it from outside, by
 * its exit status, its printed text and a screenshot. Each test makes its own folder, has the
 * program's output captured there and reads that file back for its checks and failure messages.
 * The folder is removed on a test's last line, so a failed ASSERT, which returns early, leaves the
 * output on disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/texture_io.h"
#include "image_compare.h"

namespace fs = std::filesystem;

namespace {

std::string Drawgame() { return std::string(DG_BINARY_DIR) + "/bin/drawgame"; }

// Must be called from a running test, since current_test_info() is null outside one. The process
// id and test name keep tests running at the same time in separate folders.
fs::path TempDir() {
  fs::path dir = fs::temp_directory_path() / ("program_test_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::create_directories(dir);
  return dir;
}

int RunDrawgame(const std::string& args, const fs::path& out) {
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + Drawgame() + " " + args + " > " +
                              (out / "stdout.txt").string() + " 2>&1";
  return std::system(command.c_str());
}

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The sample scene shows sprites' neighbours: a mesh, a polyline,
// particles, UI images and a button, and text in English, Arabic,
// Japanese and Russian. Frame 90 on the virtual clock is the same every run.
TEST(Program, SampleSceneScreenshotMatchesTheCommittedImage) {
  const fs::path dir = TempDir();
  const fs::path shot = dir / "sample.png";
  ASSERT_EQ(RunDrawgame("--headless --scene Sample --frames 90 --screenshot " + shot.string(), dir), 0)
      << Read(dir / "stdout.txt");
  auto actual = engine::LoadTexture(shot.string());
  auto golden = engine::LoadTexture(std::string(DG_SOURCE_DIR) + "/tests/program/golden/sample_scene.png");
  ASSERT_TRUE(actual.has_value());
  ASSERT_TRUE(golden.has_value()) << "commit tests/program/golden/sample_scene.png";
  // A pixel counts as different when a channel is off by more than 40. At 720 x 1280, 4608 such
  // pixels make exactly 0.005 and fail; pictures of unequal size give 1.0 and fail too.
  EXPECT_LT(ShareOfDifferentPixels(*actual, *golden, 40), 0.005);
  fs::remove_all(dir);
}

TEST(Program, HeadlessRunReportsFramesSecondsAndWallTime) {
  const fs::path dir = TempDir();
  ASSERT_EQ(RunDrawgame("--headless --frames 600 --scene Sample", dir), 0) << Read(dir / "stdout.txt");
  const std::string out = Read(dir / "stdout.txt");
  // 600 frames at 60 per simulated second make 10.00.
  EXPECT_NE(out.find("600 frames simulated, 10.00 simulated seconds"), std::string::npos) << out;
  EXPECT_NE(out.find("s wall time"), std::string::npos) << out;
  fs::remove_all(dir);
}

// The shipped level list from a fresh data folder: every level is won by
// its stored bot input, one after the other through the result screens.
TEST(Program, BotWinsTheShippedLevelListInOrder) {
  const fs::path dir = TempDir();
  ASSERT_EQ(RunDrawgame("--headless --bot 13 --data-dir " + (dir / "data").string(), dir), 0)
      << Read(dir / "stdout.txt");
  const std::string out = Read(dir / "stdout.txt");
  int won = 0;
  for (size_t at = out.find(" won ("); at != std::string::npos; at = out.find(" won (", at + 1)) ++won;
  EXPECT_EQ(won, 13) << out;
  EXPECT_EQ(out.find(" lost ("), std::string::npos) << out;
  fs::remove_all(dir);
}

TEST(Program, WrongOptionsAndMissingFilesAreExplained) {
  struct Case {
    const char* args;
    int exitCode;
    const char* message;
  } cases[] = {
      {"--frames x", 2, "--frames needs a positive number, not \"x\""},
      {"--wiggle", 2, "unknown option \"--wiggle\""},
      {"--headless --scene ../Secret", 2, "is not in the package's scene index"},
      {"--headless --script /nonexistent/s.json", 2, "cannot open the script"},
      {"--content-dir /nonexistent", 2, "content folder /nonexistent not found"},
      {"--seed", 2, "--seed needs a value"},
  };
  const fs::path dir = TempDir();
  for (const Case& c : cases) {
    const int status = RunDrawgame(c.args, dir);
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.args;
    const std::string out = Read(dir / "stdout.txt");
    EXPECT_NE(out.find(c.message), std::string::npos) << c.args << "\n" << out;
  }
  fs::remove_all(dir);
}

}  // namespace
