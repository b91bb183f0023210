#include "tests/drawlines_support/KindLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <vector>

#include "engine/render/texture_io.h"
#include "tests/program_support/DrawgameRun.h"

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
  std::ofstream(dir / "script.json") << script;
  const int frames = static_cast<int>(seconds * 60);
  const std::string out =
      Run(dir, package, "--script " + (dir / "script.json").string() + " --frames " + std::to_string(frames));
  std::string upper = level;
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  const std::regex start("Start Level (\\S+)");
  int starts = 0;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), start); it != std::sregex_iterator(); ++it) {
    EXPECT_EQ((*it)[1].str(), upper) << "only the lost level starts again";
    ++starts;
  }
  EXPECT_GE(starts, 2) << "the lost level started again\n" << out;
  EXPECT_EQ(out.find("Completed Level"), std::string::npos) << "and was never won";
}

std::optional<engine::Texture> BotScreenshot(const std::string& level, int frames, const fs::path& keep) {
  const fs::path dir = FreshTestFolder();
  const fs::path shot = dir / "shot.png";
  const std::string out = Run(dir, PackageOf(dir, level),
                              "--bot 1 --frames " + std::to_string(frames) + " --screenshot " + shot.string());
  EXPECT_TRUE(fs::exists(shot)) << out;
  if (!keep.empty() && fs::exists(shot)) fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
  return engine::LoadTexture(shot.string());
}

int PixelsNear(const engine::Texture& shot, const char* hexColor, int left, int bottom, int right, int top,
               int tolerance) {
  const unsigned rgb = std::stoul(std::string(hexColor).substr(1), nullptr, 16);
  const int r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
  int count = 0;
  for (int y = std::max(bottom, 0); y < std::min(top, shot.Height()); ++y)
    for (int x = std::max(left, 0); x < std::min(right, shot.Width()); ++x) {
      const engine::Color32 p = shot.GetPixel(x, y);
      if (std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance) ++count;
    }
  return count;
}

}  // namespace drawlines_test
