// The shipped Manicure levels, played by the drawgame program headless:
// each is won by its bot input from a fresh start, none by doing nothing,
// and rendered frames show the nail, the tools and the paint.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture_io.h"
#include "tests/program_support/DrawgameRun.h"
#include "tests/program_support/LevelAlone.h"

namespace fs = std::filesystem;

namespace {

std::string Level(int n) { return "Manicure_" + std::to_string(n); }

TEST(ManicureLevels, EachIsWonByItsBotFromAFreshStart) {
  ExpectEachWonByItsBot(LevelsOfKind("Manicure"));
}

// There is no lose rule: a level left alone waits for its first touch
// until the bot gives up at its time limit.
TEST(ManicureLevels, NoneIsWonWithoutInput) {
  ExpectEachLostWith(LevelsOfKind("Manicure", {1, 5}), "[]");
}

struct Rgb {
  int r, g, b;
};

// Pixels near a shade (45 … 100 % lit) of `c`, per channel within
// `tolerance`, in the rows below `belowRow` (row 0 at the bottom).
int CountShades(const engine::Texture& shot, Rgb c, int tolerance = 14, int belowRow = 1 << 30) {
  const auto near = [tolerance](int got, int want, float light) { return std::abs(got - want * light) <= tolerance; };
  int count = 0;
  for (int y = 0; y < std::min(shot.Height(), belowRow); ++y)
    for (int x = 0; x < shot.Width(); ++x) {
      const engine::Color32 p = shot.GetPixel(x, y);
      for (int step = 9; step <= 20; ++step) {
        const float light = step / 20.0f;
        if (near(p.r, c.r, light) && near(p.g, c.g, light) && near(p.b, c.b, light)) {
          ++count;
          break;
        }
      }
    }
  return count;
}

std::optional<engine::Texture> Frame(int frame) {
  const fs::path dir = FreshTestFolder() / std::to_string(frame);
  fs::create_directories(dir);
  const fs::path package = PackageWithLevels(dir, {Level(1)});
  const fs::path shot = dir / "manicure.png";
  std::string out;
  // Stopped mid-level: the bot has not finished, which its exit status says.
  RunDrawgameOn("--bot 1 --frames " + std::to_string(frame) + " --screenshot " + shot.string(), dir, package, out);
  return engine::LoadTexture(shot.string());
}

// The first level in the close-up: while trimming the cutter (ink blade,
// coral grip) stands over the nail; while painting the coral paint (the
// layer's colour, also on the pen's tip) covers more of the nail and the
// pen's violet body is in view.
TEST(ManicureLevels, FramesShowTheToolsAndThePaintGrowing) {
  const auto trimming = Frame(340), painting = Frame(520);
  ASSERT_TRUE(trimming && painting);
  const int pixels = trimming->Width() * trimming->Height();
  const int belowHud = trimming->Height() * 3 / 4;  // under the title bar and the hint bubble
  EXPECT_GT(CountShades(*trimming, {0x2E, 0x3A, 0x59}, 6, belowHud), pixels / 400) << "the cutter's blade";
  EXPECT_LT(CountShades(*painting, {0x2E, 0x3A, 0x59}, 6, belowHud), CountShades(*trimming, {0x2E, 0x3A, 0x59}, 6, belowHud))
      << "the cutter is put away while painting";
  EXPECT_LT(CountShades(*trimming, {0x7A, 0x5C, 0xFF}), pixels / 500) << "no pen while trimming";
  EXPECT_GT(CountShades(*painting, {0x7A, 0x5C, 0xFF}), pixels / 100) << "the pen";
  const int before = CountShades(*trimming, {0xFF, 0x5A, 0x5F}), after = CountShades(*painting, {0xFF, 0x5A, 0x5F});
  EXPECT_GT(after - before, pixels / 20) << "coral paint on the nail: " << before << " → " << after;
}

}  // namespace
