// The shipped RopeSlide levels in the drawgame program: each is won by its
// bot input from a fresh start and not won without input, and a listed
// level that is not packed plays the real RopeSlide_1 (the fallback).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/texture_io.h"
#include "tests/program_support/DrawgameRun.h"
#include "tests/program_support/LevelAlone.h"
#include "tests/program_support/ScreenPixels.h"

namespace fs = std::filesystem;

namespace {

TEST(RopeSlideBot, EveryShippedLevelIsWonByItsBot) { ExpectEachWonByItsBot(LevelsOfKind("RopeSlide")); }

// The five levels back to back in one run, through the result screens:
// nothing a level leaves behind (gravity, the camera, the HUD, a finger
// still down) keeps the next one from being won.
TEST(RopeSlideBot, TheFiveLevelsAreWonBackToBackInOneRun) { ExpectWonBackToBack(LevelsOfKind("RopeSlide")); }

// Without a rope nothing slides: the level stays unwon until the bot gives up.
TEST(RopeSlideBot, NoLevelIsWonWithoutInput) { ExpectEachLostWith(LevelsOfKind("RopeSlide"), "[]"); }

// A scripted finger drag at `t` through world points in steps of 0.04 units
// (0.02 s each); world (x, y) is pixel (100 (x + 3.6), 100 (y + 6.4)).
// `seconds` receives how long it lasts.
std::string Drag(const std::vector<std::pair<float, float>>& waypoints, double t, double& seconds) {
  std::string stroke;
  int points = 0;
  for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
    const auto [ax, ay] = waypoints[i];
    const auto [bx, by] = waypoints[i + 1];
    const int steps = std::max(1, static_cast<int>(std::hypot(bx - ax, by - ay) / 0.04f));
    for (int k = i == 0 ? 0 : 1; k <= steps; ++k, ++points) {
      const float x = ax + (bx - ax) * k / steps, y = ay + (by - ay) * k / steps;
      stroke += (stroke.empty() ? "[" : ",[") + std::to_string(100 * (x + 3.6f)) + "," +
                std::to_string(100 * (y + 6.4f)) + "]";
    }
  }
  seconds = 0.02 * points;
  return R"({"t": )" + std::to_string(t) + R"(, "stroke": [)" + stroke + R"(], "duration": )" +
         std::to_string(seconds) + "}";
}

// A press held for 8 s at `t`, away from the rope.
std::string Hold(double t) {
  return R"({"t": )" + std::to_string(t) + R"(, "down": [360, 150]}, {"t": )" + std::to_string(t + 8) +
         R"(, "up": [360, 150]})";
}

std::string DragThenHold(const std::vector<std::pair<float, float>>& waypoints) {
  double seconds = 0;
  const std::string drag = Drag(waypoints, 1.0, seconds);
  return "[" + drag + ", " + Hold(1.5 + seconds) + "]";
}

// RopeSlide_1's rope let go half way (4.3 from the start, beyond the reach
// of a press at the start) is taken up again at its handle, whose pointer
// collider went with it, and finished round the rock.
TEST(RopeSlideBot, ARopeLetGoShortOfTheEndIsTakenUpAgainAtItsHandle) {
  const fs::path dir = FreshTestFolder();
  const fs::path package = PackageWithLevels(dir, {"RopeSlide_1"});
  double first = 0, second = 0;
  const std::string halfWay = Drag({{-2.5f, 2.4f}, {1.6f, 1.0f}}, 1.0, first);
  const std::string rest = Drag({{1.6f, 1.0f}, {2.2f, 0.0f}, {2.9f, -3.3f}}, 1.5 + first, second);
  ReplaceBotInput(package, "RopeSlide_1", "[" + halfWay + ", " + rest + ", " + Hold(2.0 + first + second) + "]");
  std::string out;
  EXPECT_EQ(RunDrawgameOn("--bot 1", dir, package, out), 0) << out;
  EXPECT_EQ(BotResults(out), std::vector<std::string>{"RopeSlide_1 won"}) << out;
}

// RopeSlide_3 the short way, over the wide rock and past the saw: the
// riders are knocked off and the level is lost.
TEST(RopeSlideBot, TheWayPastTheSawLoses) {
  const fs::path dir = FreshTestFolder();
  const fs::path package = PackageWithLevels(dir, {"RopeSlide_3"});
  ReplaceBotInput(package, "RopeSlide_3", DragThenHold({{-2.5f, 2.4f}, {1.9f, 1.0f}, {2.0f, 0.0f}, {2.9f, -3.3f}}));
  std::string out;
  RunDrawgameOn("--bot 1", dir, package, out);
  EXPECT_EQ(BotResults(out), std::vector<std::string>{"RopeSlide_3 lost"}) << out;
  const double seconds = BotSeconds(out, "RopeSlide_3");
  EXPECT_GT(seconds, 0) << out;
  EXPECT_LT(seconds, 20) << "lost by the falls, long before the bot's time limit\n" << out;
}

TEST(RopeSlideBot, AListedLevelThatIsNotPackedPlaysTheRealFallbackAndIsWon) {
  const fs::path dir = FreshTestFolder();
  std::string out;
  const fs::path package = PackageWithLevels(dir, {"NoSuchLevel_7"});
  ASSERT_FALSE(fs::exists(package / "Scenes" / "NoSuchLevel_7.json"));
  EXPECT_EQ(RunDrawgameOn("--bot 1", dir, package, out), 0) << out;
  EXPECT_EQ(BotResults(out), std::vector<std::string>{"RopeSlide_1 won"}) << out;
}

// A picture of RopeSlide_5 while the monkeys ride: the finished rope in its
// finish colour along its bends, the monkeys, the saws and the HUD's title.
// World point (x, y) is pixel (100 (x + 3.6), 100 (y + 6.4)).
TEST(RopeSlideScreen, TheRideShowsTheRopeTheMonkeysTheSawsAndTheHUD) {
  const fs::path dir = FreshTestFolder();
  const fs::path shot = dir / "ride.png";
  std::string out;
  // Stopped mid-level, so the bot reports no win (exit status 1).
  RunDrawgameOn("--bot 1 --frames 700 --screenshot " + shot.string(), dir, PackageWithLevels(dir, {"RopeSlide_5"}),
                out);
  const auto picture = engine::LoadTexture(shot.string());
  ASSERT_TRUE(picture) << out;
  // The rope's tan times its green finish tint.
  const engine::Color32 rope = Hex("#5E8E3E");
  // Between its bends under the two rocks, and on to the end point.
  EXPECT_GT(CountPixelsNear(*picture, {240, 525, 31, 31}, rope, 40), 200) << "rope under the first rock";
  EXPECT_GT(CountPixelsNear(*picture, {540, 340, 41, 41}, rope, 40), 200) << "rope towards the end point";
  EXPECT_EQ(CountPixelsNear(*picture, {480, 520, 81, 81}, rope, 40), 0) << "no rope over the second rock";
  EXPECT_GT(CountPixelsNear(*picture, {0, 700, 361, 401}, Hex("#A1623B"), 20), 2000) << "monkeys";
  EXPECT_GT(CountPixelsNear(*picture, {0, 0, 720, 1280}, Hex("#C9CED8"), 10), 4000) << "two saws";
  EXPECT_GT(CountPixelsNear(*picture, {200, 1180, 321, 61}, Hex("#2E3A59"), 10), 10000) << "the level title";
}

}  // namespace
