// The shipped Manicure levels, played by the drawgame program headless:
// each is won by its bot input from a fresh start, none by doing nothing,
// and rendered frames show the nail, the tools and the paint.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/program_support/LevelAlone.h"
#include "tests/program_support/ScreenPixels.h"

namespace {

std::string Level(int n) { return "Manicure_" + std::to_string(n); }

// The first level alone with its bot, rendered offscreen at `frame`.
std::optional<engine::Texture> FirstLevelFrame(int frame) {
  return ScreenshotLevelAlone(Level(1), std::nullopt, frame).screenshot;
}

TEST(ManicureLevels, EachIsWonByItsBotFromAFreshStart) { ExpectEachWonByItsBot(LevelsOfKind("Manicure")); }

// There is no lose rule: a level left alone waits for its first touch
// until the bot gives up at its time limit.
TEST(ManicureLevels, NoneIsWonWithoutInput) { ExpectEachLostWith(LevelsOfKind("Manicure", {1, 5}), "[]"); }

// The first level in the close-up: while trimming the cutter (ink blade,
// coral grip) stands over the nail; while painting the coral paint (the
// layer's colour, also on the pen's tip) covers more of the nail and the
// pen's violet body is in view.
TEST(ManicureLevels, FramesShowTheToolsAndThePaintGrowing) {
  const auto trimming = FirstLevelFrame(340), painting = FirstLevelFrame(520);
  ASSERT_TRUE(trimming && painting);
  const int pixels = trimming->Width() * trimming->Height();
  const int belowHud = trimming->Height() * 3 / 4;  // under the title bar and the hint bubble
  EXPECT_GT(CountLitShades(*trimming, Hex("#2E3A59"), 6, ScreenRect{0, 0, trimming->Width(), belowHud}), pixels / 400)
      << "the cutter's blade";
  EXPECT_LT(CountLitShades(*painting, Hex("#2E3A59"), 6, ScreenRect{0, 0, painting->Width(), belowHud}),
            CountLitShades(*trimming, Hex("#2E3A59"), 6, ScreenRect{0, 0, trimming->Width(), belowHud}))
      << "the cutter is put away while painting";
  EXPECT_LT(CountLitShades(*trimming, Hex("#7A5CFF")), pixels / 500) << "no pen while trimming";
  EXPECT_GT(CountLitShades(*painting, Hex("#7A5CFF")), pixels / 100) << "the pen";
  const int before = CountLitShades(*trimming, Hex("#FF5A5F")), after = CountLitShades(*painting, Hex("#FF5A5F"));
  EXPECT_GT(after - before, pixels / 20) << "coral paint on the nail: " << before << " → " << after;
}

}  // namespace
