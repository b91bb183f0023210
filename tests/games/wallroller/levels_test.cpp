// The shipped WallRoller levels, played by the drawgame program headless:
// each is won by its bot input from a fresh start, none by doing nothing,
// and a real frame of play shows the house, its tiles, the paint and the HUD.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/program_support/LevelAlone.h"
#include "tests/program_support/ScreenPixels.h"

namespace {

std::string Level(int n) { return "WallRoller_" + std::to_string(n); }

// The first level alone with its bot, rendered offscreen at `frame`.
std::optional<engine::Texture> FirstLevelFrame(int frame) {
  return ScreenshotLevelAlone(Level(1), std::nullopt, frame).screenshot;
}

TEST(WallRollerLevels, EachIsWonByItsBotFromAFreshStart) { ExpectEachWonByItsBot(LevelsOfKind("WallRoller")); }

// There is no way to lose: a level left alone waits for swipes until the
// bot gives up at its time limit.
TEST(WallRollerLevels, NoneIsWonWithoutInput) { ExpectEachLostWith(LevelsOfKind("WallRoller", {1, 5}), "[]"); }

// Frames of the first level, rendered offscreen: the sky, the cream tiles,
// the coral roof and the HUD's dark title bar are there from the start; the
// painted tiles in the level's paint colour (sky blue) grow as the bot paints.
TEST(WallRollerLevels, FramesShowTheHouseTheHudAndThePaintGrowing) {
  const auto start = FirstLevelFrame(300), later = FirstLevelFrame(700);
  ASSERT_TRUE(start && later);
  const int pixels = start->Width() * start->Height();
  EXPECT_GT(CountLitShades(*start, Hex("#CDEBFF"), 4), pixels / 10) << "sky";
  EXPECT_GT(CountLitShades(*start, Hex("#FFF4E0")), pixels / 20) << "unpainted tiles";
  EXPECT_GT(CountLitShades(*start, Hex("#FF5A5F")), pixels / 50) << "roof";
  const int topBand = start->Height() * 7 / 8;
  EXPECT_GT(
      CountLitShades(*start, Hex("#2E3A59"), 6, ScreenRect{0, topBand, start->Width(), start->Height() - topBand}),
      pixels / 50)
      << "the HUD's title bar";
  const int paintBefore = CountLitShades(*start, Hex("#4DA8FF")), paintAfter = CountLitShades(*later, Hex("#4DA8FF"));
  EXPECT_GT(paintAfter - paintBefore, pixels / 100) << "painted tiles: " << paintBefore << " → " << paintAfter;
  EXPECT_LT(CountLitShades(*later, Hex("#FFF4E0")), CountLitShades(*start, Hex("#FFF4E0"))) << "fewer unpainted tiles";
}

}  // namespace
