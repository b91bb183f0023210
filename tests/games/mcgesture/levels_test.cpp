// The shipped quizzes in the drawgame program: each is won by its bot
// strokes and not by doing nothing, and a running quiz draws what the
// player needs (the digits to draw, the answers' frames, the picture, the
// drawn stroke and the "not read" mark).
#include <gtest/gtest.h>

#include "tests/program_support/LevelAlone.h"
#include "tests/program_support/ScreenPixels.h"

namespace {

TEST(MCGestureLevels, EachLevelIsWonByItsBotAndNotByDoingNothing) {
  for (int n = 1; n <= 5; ++n) {
    const std::string name = "MCGesture_" + std::to_string(n);
    SCOPED_TRACE(name);
    EXPECT_EQ(PlayLevelAlone(name).results, std::vector<std::string>{name + " won"});
    EXPECT_EQ(PlayLevelAlone(name, NO_INPUT).results, std::vector<std::string>{name + " lost"});
  }
}

TEST(MCGestureLevels, AWrongDigitLosesTheLevel) {
  // MCGesture_2's right answer (honey) is in slot 0: a "2" picks bread.
  const std::string two =
      R"({"events": [{"t": 1.0, "stroke": [[300,700],[330,730],[370,740],[400,720],[405,690],[390,650],[360,610],)"
      R"([330,580],[300,550],[280,530],[300,530],[340,530],[380,530],[420,530]], "duration": 0.5}]})";
  EXPECT_EQ(PlayLevelAlone("MCGesture_2", two).results, std::vector<std::string>{"MCGesture_2 lost"});
}

// Digit "3" strokes, which no slot of MCGesture_1 takes, every second: the
// level keeps running with its trail and "not read" mark on screen.
std::string UnreadStrokes() {
  std::string events;
  for (int i = 0; i < 12; ++i) {
    const double t = 0.5 + 0.9 * i;
    events += std::string(i ? "," : "") + "{\"t\": " + std::to_string(t) +
              ", \"stroke\": [[280,760],[330,790],[380,780],[400,740],[370,700],[330,690],[380,680],[410,640],"
              "[400,600],[360,580],[310,585],[280,600]], \"duration\": 0.6}";
  }
  return "{\"events\": [" + events + "]}";
}

TEST(MCGestureLevels, ARunningQuizShowsItsDigitsAnswersPictureStrokeAndUnreadMark) {
  const LevelAloneRun run = ScreenshotLevelAlone("MCGesture_1", UnreadStrokes(), 600);
  const std::optional<engine::Texture>& shot = run.screenshot;
  ASSERT_TRUE(shot) << run.output;
  const engine::Color32 orange = Hex("#FF8A3D"), white = Hex("#FFFFFF"), coral = Hex("#FF5A5F");
  // Slots 0, 1, 2 from the top: a white card with its orange digit on the left.
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    const int centre = 420 - slot * 130;  // the scene's card centres, from the bottom
    EXPECT_GT(CountPixelsNear(*shot, {95, centre - 40, 80, 80}, orange), 300) << "the digit badge";
    EXPECT_GT(CountPixelsNear(*shot, {300, centre - 40, 300, 80}, white), 10000) << "the answer's card";
  }
  // The picture's close-up of the sky-blue bird scene, below the task text.
  EXPECT_GT(CountPixelsNear(*shot, {140, 640, 440, 300}, Hex("#4DA8FF")) +
                CountPixelsNear(*shot, {140, 640, 440, 300}, coral),
            20000);
  EXPECT_GT(CountPixelsNear(*shot, {520, 890, 140, 140}, coral), 2000) << "the not-read mark";
  EXPECT_GT(CountPixelsNear(*shot, {260, 560, 170, 250}, orange, 60), 30) << "the trail of the stroke";
}

}  // namespace
