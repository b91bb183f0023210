/*
 * Runs the drawgame program on a package holding a single level and judges the run from outside.
 * The reload check counts level starts in the program's text output, while BotScreenshot returns
 * the final picture for PixelsNear to measure. The reload check works in a fresh test folder that
 * holds its package, script and data.
 */
#include "tests/drawlines_support/KindLevels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <vector>

#include "tests/program_support/DrawgameRun.h"
#include "tests/program_support/LevelAlone.h"
#include "tests/program_support/ScreenPixels.h"

namespace fs = std::filesystem;

namespace drawlines_test {

namespace {

// A package of `level` alone in a fresh folder.
fs::path PackageOf(const fs::path& dir, const std::string& level) {
  fs::create_directories(dir);
  return PackageWithLevels(dir, {level});
}

std::string Run(const fs::path& dir, const fs::path& package, const std::string& args) {
  std::string out;
  RunDrawgame(args + " --data-dir " + (dir / "data").string() + " --content-dir " + package.string(), dir, out);
  return out;
}

}  // namespace

void ExpectALossReloadsTheLevel(const std::string& level, double seconds, const std::string& script) {
  const fs::path dir = FreshTestFolder();
  const fs::path package = PackageOf(dir, level);
  // The temporary stream closes at the end of this statement, so the script is fully on disk
  // before the program reads it.
  std::ofstream(dir / "script.json") << script;
  // At 60 frames a second, 12 seconds become 720 frames; a fraction of a frame is dropped.
  const int frames = static_cast<int>(seconds * 60);
  const std::string out =
      Run(dir, package, "--script " + (dir / "script.json").string() + " --frames " + std::to_string(frames));
  // The start lines are expected to name the level in capitals, so DrawEscape_1 is compared as
  // DRAWESCAPE_1.
  std::string upper = level;
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  const std::regex start("Start Level (\\S+)");
  int starts = 0;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), start); it != std::sregex_iterator(); ++it) {
    EXPECT_EQ((*it)[1].str(), upper) << "only the lost level starts again";
    ++starts;
  }
  // The first start is the ordinary one at launch, so a second is needed to show a reload.
  EXPECT_GE(starts, 2) << "the lost level started again\n" << out;
  EXPECT_EQ(out.find("Completed Level"), std::string::npos) << "and was never won";
}

std::optional<engine::Texture> BotScreenshot(const std::string& level, int frames, const fs::path& keep) {
  const LevelAloneRun run = ScreenshotLevelAlone(level, std::nullopt, frames);
  EXPECT_TRUE(run.screenshot) << run.output;
  // The copy replaces an older picture at keep, and is skipped when the run gave none.
  if (!keep.empty() && run.screenshot)
    fs::copy_file(run.folder / "shot.png", keep, fs::copy_options::overwrite_existing);
  return run.screenshot;
}

int PixelsNear(const engine::Texture& shot, const char* hexColor, int left, int bottom, int right, int top,
               int tolerance) {
  // Edges become a corner and a size: left 10, right 110, bottom 20, top 70 give 100 by 50 pixels.
  return CountPixelsNear(shot, ScreenRect{left, bottom, right - left, top - bottom}, Hex(hexColor), tolerance);
}

}  // namespace drawlines_test
