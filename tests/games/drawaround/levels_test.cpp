// The shipped DrawAround levels through the drawgame program, each from a
// fresh start: won by its bot input, not won without input, and drawn on
// the screen (the traced part, the shapes still to trace, the pen, the HUD).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/texture_io.h"
#include "tests/program_support/DrawgameRun.h"
#include "tests/program_support/LevelAlone.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kLevels = {"DrawAround_1", "DrawAround_2", "DrawAround_3", "DrawAround_4",
                                          "DrawAround_5"};

TEST(DrawAroundLevels, EachIsWonByItsBotFromAFreshStart) { ExpectEachWonByItsBot(kLevels); }

// Back to back the levels start after the result screen, so each rotating
// obstacle has turned for another time before its level begins.
TEST(DrawAroundLevels, TheFiveAreWonBackToBackInOneRun) { ExpectWonBackToBack(kLevels); }

// With an empty input nothing is ever drawn: the bot's time limit runs out.
TEST(DrawAroundLevels, NoneIsWonWithoutInput) { ExpectEachLostWith(kLevels, "[]"); }

int Occurrences(const std::string& text, const std::string& word) {
  int count = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

// A finger held down the whole time drives the pen into an obstacle: the
// level is lost and starts again (each start sends its attempt event), and
// it is never completed.
TEST(DrawAroundLevels, HoldingThroughTheObstaclesLosesAndTheLevelStartsAgain) {
  const fs::path dir = FreshTestFolder();
  const fs::path script = dir / "hold.json";
  std::ofstream(script) << R"([{"t": 4.4, "down": [360, 120]}, {"t": 24, "up": [360, 120]}])";
  std::string out;
  RunDrawgameOn("--verbose --frames 1800 --script " + script.string(), dir, PackageWithLevels(dir, {"DrawAround_3"}),
                out);
  EXPECT_GE(Occurrences(out, "event level_attempts_1"), 2) << out;
  EXPECT_EQ(Occurrences(out, "completed_level"), 0) << out;
}

int CountNear(const engine::Texture& image, engine::Color32 colour, int tolerance, int yFrom = 0, int yTo = 100000) {
  int count = 0;
  for (int y = std::max(0, yFrom); y < std::min(image.Height(), yTo); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      const engine::Color32 p = image.GetPixel(x, y);
      if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
          std::abs(p.b - colour.b) <= tolerance)
        ++count;
    }
  return count;
}

// Level 2 about 5 s in (frame 560 of a fresh start): the circle is traced,
// the pen glides to the zig-zag still to trace.
TEST(DrawAroundLevels, MidPlayShowsTheTracedShapeTheShapeToTraceThePenAndTheHUD) {
  const fs::path dir = FreshTestFolder();
  const fs::path shot = dir / "mid.png";
  std::string out;
  // Stopped before the level's end, so the bot reports it as not won.
  RunDrawgameOn("--bot 1 --frames 560 --screenshot " + shot.string(), dir, PackageWithLevels(dir, {"DrawAround_2"}),
                out);
  auto image = engine::LoadTexture(shot.string());
  ASSERT_TRUE(image.has_value()) << out;
  const int h = image->Height();  // rows from the bottom
  EXPECT_GT(CountNear(*image, {255, 138, 61, 255}, 12, h / 2, h), 20000) << "the traced circle (upper half)";
  EXPECT_GT(CountNear(*image, {217, 212, 199, 255}, 10, 0, h / 2), 8000) << "the zig-zag's preview (lower half)";
  EXPECT_GT(CountNear(*image, {122, 92, 255, 255}, 12), 300) << "the pen";
  EXPECT_GT(CountNear(*image, {255, 90, 95, 255}, 12), 1500) << "the obstacles";
  EXPECT_GT(CountNear(*image, {46, 58, 89, 255}, 12, h - 130, h), 10000) << "the level title of the HUD";
}

}  // namespace
