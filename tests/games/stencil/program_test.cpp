// Stencil end to end: the drawgame program boots, plays each level alone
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

const std::vector<std::string> kLevels = {"Stencil_1", "Stencil_2", "Stencil_3", "Stencil_4", "Stencil_5"};

TEST(StencilProgram, EveryLevelIsWonByItsBotFromAFreshInstall) { ExpectEachWonByItsBot(kLevels); }

TEST(StencilProgram, TheFiveLevelsAreWonBackToBackInOneRun) { ExpectWonBackToBack(kLevels); }

bool Near(engine::Color32 c, engine::Color32 want) {
  return std::abs(c.r - want.r) < 16 && std::abs(c.g - want.g) < 16 && std::abs(c.b - want.b) < 16;
}

// Rendered by the program (offscreen GL) 8 s into Stencil_1: the HUD's
// title bar, the first layer (the hills) flat in green, the paper above it.
TEST(StencilProgram, TheScreenShowsTheHudAndTheFinishedLayer) {
  const fs::path dir = FreshTestFolder();
  std::string out;
  const fs::path shot = dir / "shot.png";
  // Stopped after a set number of frames, the bot reports the level unfinished: only the picture counts.
  RunDrawgameOn("--bot 1 --frames 780 --screenshot " + shot.string(), dir, PackageWithLevels(dir, {"Stencil_1"}), out);
  const std::optional<engine::Texture> screen = engine::LoadTexture(shot.string());
  ASSERT_TRUE(screen) << out;
  // Screen pixels from the bottom; world (x, y) is at (360 + 80 x, 640 + 80 y).
  EXPECT_TRUE(Near(screen->GetPixel(195, 1245), {0x2E, 0x3A, 0x59, 255})) << "the title bar";
  EXPECT_TRUE(Near(screen->GetPixel(200, 440), {0x4C, 0xC3, 0x8A, 255})) << "the hills, painted";
  EXPECT_TRUE(Near(screen->GetPixel(120, 880), {0xFF, 0xF4, 0xE0, 255})) << "the paper";
}

}  // namespace
