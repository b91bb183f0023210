// The shipped MCRope levels in the drawgame program: each is won by its bot
// drag to the right answer (the policeman's throw and the receiver's
// animation end reach SetWin through the scene's relays), none without
// input, and a drag to a wrong answer loses through that character's
// animation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/texture_io.h"
#include "tests/program_support/DrawgameRun.h"
#include "tests/program_support/LevelAlone.h"
#include "tests/program_support/ScreenPixels.h"

namespace fs = std::filesystem;

namespace {

TEST(MCRopeBot, EveryShippedLevelIsWonByItsBot) { ExpectEachWonByItsBot(LevelsOfKind("MCRope")); }

// The five levels back to back in one run, through the result screens:
// nothing a level leaves behind (gravity, the camera, the HUD, a finger
// still down) keeps the next one from being won.
TEST(MCRopeBot, TheFiveLevelsAreWonBackToBackInOneRun) { ExpectWonBackToBack(LevelsOfKind("MCRope")); }

TEST(MCRopeBot, NoLevelIsWonWithoutInput) { ExpectEachLostWith(LevelsOfKind("MCRope"), "[]"); }

// MCRope_1: the hook at world (-1.8, -2.0), the pink-haired wrong answer's
// spot at (0.0, 1.8); pixel = 100 (world + (3.6, 6.4)). The last move lands
// on the spot before the finger lifts.
TEST(MCRopeBot, ADragToAWrongAnswerLoses) {
  const fs::path dir = FreshTestFolder();
  const fs::path package = PackageWithLevels(dir, {"MCRope_1"});
  ReplaceBotInput(
      package, "MCRope_1",
      R"([{"t": 1.0, "stroke": [[180, 440], [240, 560], [300, 680], [340, 780], [360, 820], [361, 820]], "duration": 0.6}])");
  std::string out;
  RunDrawgameOn("--bot 1", dir, package, out);
  EXPECT_EQ(BotResults(out), std::vector<std::string>{"MCRope_1 lost"}) << out;
  const double seconds = BotSeconds(out, "MCRope_1");
  EXPECT_GT(seconds, 0) << out;
  EXPECT_LT(seconds, 20) << "lost by the rule, long before the bot's time limit\n" << out;
}

// MCRope_5 stands the three in a close row; let go right on the middle
// (right) answer's spot (1.5, 0.4) and the wrong one beside it, 1.4 away and
// first in the answer order, takes the rope.
TEST(MCRopeBot, InACloseRowTheEarlierAnswerInReachTakesTheRope) {
  const fs::path dir = FreshTestFolder();
  const fs::path package = PackageWithLevels(dir, {"MCRope_5"});
  ReplaceBotInput(package, "MCRope_5",
                  R"([{"t": 1.0, "stroke": [[180, 440], [260, 500], [340, 560], [420, 620], [500, 675], [510, 680],
                      [511, 680]], "duration": 0.6}])");
  std::string out;
  RunDrawgameOn("--bot 1", dir, package, out);
  EXPECT_EQ(BotResults(out), std::vector<std::string>{"MCRope_5 lost"}) << out;
  EXPECT_LT(BotSeconds(out, "MCRope_5"), 20) << out;
}

// A picture of MCRope_1 while the rope is held on the right answer: the
// rope from the hook to the snapped answer, the other answers' spots
// hidden, the characters, the policeman and the HUD's title.
TEST(MCRopeScreen, TheDragShowsTheRopeTheSpotsAndTheCharacters) {
  const fs::path dir = FreshTestFolder();
  const fs::path package = PackageWithLevels(dir, {"MCRope_1"});
  // Held on the yellow-haired answer's spot (2.3, -0.6) without letting go.
  ReplaceBotInput(package, "MCRope_1",
                  R"([{"t": 1.0, "down": [180, 440]}, {"t": 1.1, "move": [300, 480]}, {"t": 1.2, "move": [420, 520]},
                      {"t": 1.3, "move": [530, 560]}, {"t": 1.4, "move": [590, 580]}])");
  const fs::path shot = dir / "drag.png";
  std::string out;
  RunDrawgameOn("--bot 1 --frames 360 --screenshot " + shot.string(), dir, package, out);
  const auto picture = engine::LoadTexture(shot.string());
  ASSERT_TRUE(picture) << out;
  EXPECT_GT(CountPixelsNear(*picture, {300, 480, 121, 61}, Hex("#FF8A3D"), 30), 200) << "the rope half way";
  EXPECT_GT(CountPixelsNear(*picture, {560, 550, 61, 61}, Hex("#FF8A3D"), 30), 150) << "the hook on the right answer";
  EXPECT_EQ(CountPixelsNear(*picture, {340, 780, 41, 41}, Hex("#FF8A3D"), 30), 0)
      << "no spot on the pink-haired answer";
  EXPECT_GT(CountPixelsNear(*picture, {0, 0, 720, 1280}, Hex("#FFD23F"), 30), 1500) << "yellow hair";
  EXPECT_GT(CountPixelsNear(*picture, {0, 0, 720, 1280}, Hex("#FF8FC8"), 30), 1500) << "pink hair";
  EXPECT_GT(CountPixelsNear(*picture, {0, 0, 720, 1280}, Hex("#3D5AFE"), 20), 2500) << "the policeman";
  EXPECT_GT(CountPixelsNear(*picture, {200, 1180, 321, 61}, Hex("#2E3A59"), 10), 10000) << "the level title";
}

}  // namespace
