// CarPath end to end: the drawgame program boots, plays each level alone
// from a fresh install with its bot input, and the five back to back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture_io.h"
#include "tests/program_support/DrawgameRun.h"
#include "tests/program_support/LevelAlone.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kLevels = {"CarPath_1", "CarPath_2", "CarPath_3", "CarPath_4", "CarPath_5"};

TEST(CarPathProgram, EveryLevelIsWonByItsBotFromAFreshInstall) { ExpectEachWonByItsBot(kLevels); }

TEST(CarPathProgram, TheFiveLevelsAreWonBackToBackInOneRun) { ExpectWonBackToBack(kLevels); }

bool Near(engine::Color32 c, engine::Color32 want) {
  return std::abs(c.r - want.r) < 16 && std::abs(c.g - want.g) < 16 && std::abs(c.b - want.b) < 16;
}

// Rendered by the program (offscreen GL) while CarPath_1's car drives: the
// HUD's title bar, the red path on the ground, the car's spot.
TEST(CarPathProgram, TheScreenShowsTheHudThePathAndTheSpot) {
  const fs::path dir = FreshTestFolder();
  std::string out;
  const fs::path shot = dir / "shot.png";
  // Stopped after a set number of frames, the bot reports the level unfinished: only the picture counts.
  RunDrawgameOn("--bot 1 --frames 430 --screenshot " + shot.string(), dir, PackageWithLevels(dir, {"CarPath_1"}), out);
  const std::optional<engine::Texture> screen = engine::LoadTexture(shot.string());
  ASSERT_TRUE(screen) << out;
  // Screen pixels from the bottom; ground (x, z) is at (360 + 80 x, 640 + 80 z).
  EXPECT_TRUE(Near(screen->GetPixel(195, 1245), {0x2E, 0x3A, 0x59, 255})) << "the title bar";
  EXPECT_TRUE(Near(screen->GetPixel(360, 560), {0xFF, 0x5A, 0x5F, 255})) << "the path (or the car on it)";
  EXPECT_TRUE(Near(screen->GetPixel(390, 990), {0xFF, 0xC9, 0xCB, 255})) << "the spot";
  EXPECT_FALSE(Near(screen->GetPixel(100, 560), {0xFF, 0x5A, 0x5F, 255})) << "bare ground";
}

}  // namespace
