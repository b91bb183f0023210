// The shipped WallRoller levels, played by the drawgame program headless:
// each is won by its bot input from a fresh start, none by doing nothing,
// and a real frame of play shows the house, its tiles, the paint and the HUD.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture_io.h"
#include "tests/program_support/DrawgameRun.h"
#include "tests/program_support/LevelAlone.h"

namespace fs = std::filesystem;

namespace {

std::string Level(int n) { return "WallRoller_" + std::to_string(n); }

TEST(WallRollerLevels, EachIsWonByItsBotFromAFreshStart) {
  ExpectEachWonByItsBot(LevelsOfKind("WallRoller"));
}

// There is no way to lose: a level left alone waits for swipes until the
// bot gives up at its time limit.
TEST(WallRollerLevels, NoneIsWonWithoutInput) {
  ExpectEachLostWith(LevelsOfKind("WallRoller", {1, 5}), "[]");
}

struct Rgb {
  int r, g, b;
};

// Pixels within `tolerance` per channel of any shade of `c` lit between
// 45 % and 100 % (flat lighting darkens faces turned away from the light),
// in the rows from `fromRow` up (row 0 at the bottom).
int CountShades(const engine::Texture& shot, Rgb c, int tolerance = 14, int fromRow = 0) {
  const auto near = [tolerance](int got, int want, float light) { return std::abs(got - want * light) <= tolerance; };
  int count = 0;
  for (int y = fromRow; y < shot.Height(); ++y)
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

// Renders the first level offscreen at `frame`.
std::optional<engine::Texture> Frame(int frame) {
  const fs::path dir = FreshTestFolder() / std::to_string(frame);
  fs::create_directories(dir);
  const fs::path package = PackageWithLevels(dir, {Level(1)});
  const fs::path shot = dir / "wallroller.png";
  std::string out;
  // Stopped mid-level: the bot has not finished, which its exit status says.
  RunDrawgameOn("--bot 1 --frames " + std::to_string(frame) + " --screenshot " + shot.string(), dir, package, out);
  return engine::LoadTexture(shot.string());
}

// Frames of the first level, rendered offscreen: the sky, the cream tiles,
// the coral roof and the HUD's dark title bar are there from the start; the
// painted tiles in the level's paint colour (sky blue) grow as the bot paints.
TEST(WallRollerLevels, FramesShowTheHouseTheHudAndThePaintGrowing) {
  const auto start = Frame(300), later = Frame(700);
  ASSERT_TRUE(start && later);
  const int pixels = start->Width() * start->Height();
  EXPECT_GT(CountShades(*start, {0xCD, 0xEB, 0xFF}, 4), pixels / 10) << "sky";
  EXPECT_GT(CountShades(*start, {0xFF, 0xF4, 0xE0}), pixels / 20) << "unpainted tiles";
  EXPECT_GT(CountShades(*start, {0xFF, 0x5A, 0x5F}), pixels / 50) << "roof";
  const int topBand = start->Height() * 7 / 8;
  EXPECT_GT(CountShades(*start, {0x2E, 0x3A, 0x59}, 6, topBand), pixels / 50) << "the HUD's title bar";
  const int paintBefore = CountShades(*start, {0x4D, 0xA8, 0xFF}), paintAfter = CountShades(*later, {0x4D, 0xA8, 0xFF});
  EXPECT_GT(paintAfter - paintBefore, pixels / 100) << "painted tiles: " << paintBefore << " → " << paintAfter;
  EXPECT_LT(CountShades(*later, {0xFF, 0xF4, 0xE0}), CountShades(*start, {0xFF, 0xF4, 0xE0})) << "fewer unpainted tiles";
}

}  // namespace
