// DrawAI's rules on the first shipped level: stamps and predictions per
// lift, the eraser, the prediction cool-down, answers after the right one,
// the title after each wrong guess, and the drawing sound.
#include <gtest/gtest.h>

#include "engine/ui/event_data.h"
#include "games/drawai/Game.h"
#include "tests/games/drawai/level_fixture.h"

namespace drawai_test {
namespace {

const engine::Texture& Canvas(Level& level) { return level.game().canvasRenderer->Canvas()->Canvas(); }

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// A tap paints one brush disc (24 canvas pixels wide, about 450 pixels) and
// asks for one prediction; only the first finger or the mouse draws.
TEST(DrawAIGame, TapIsOneStampAndOnePrediction) {
  struct Case {
    engine::Vec2 at;
    int pointerId;
    int stamps;
  };
  const Case cases[] = {
      {{0, 0}, 0, 1},    // the world origin: a bounding box corner at (0, 0) is still a box
      {{3, -4}, -1, 1},  // the mouse
      {{3, -4}, 1, 0},   // a second finger is ignored
  };
  for (const Case& c : cases) {
    Level level("DrawAI_1");
    level.Down(c.at, c.pointerId);
    level.Up(c.at, c.pointerId);
    EXPECT_NEAR(InkPixels(Canvas(level)), c.stamps * 3.14159 * 12 * 12, 40) << c.pointerId;
    EXPECT_EQ(level.predictions(), c.stamps) << c.pointerId;
  }
}

// After the eraser the canvas is empty and the bounding box holds only what
// is drawn afterwards, so the next crop is that drawing's own.
TEST(DrawAIGame, EraserResetsTheBox) {
  Level level("DrawAI_1");
  level.Stroke({{-5, 5}, {-2, 8}});
  level.game().Clear();
  EXPECT_EQ(InkPixels(Canvas(level)), 0);
  EXPECT_FALSE(level.game().hasBounds);
  level.Run(1.1);
  level.Stroke({{2, -3}, {4, -1}});
  EXPECT_EQ(level.game().minVector, engine::Vec2(2, -3));
  EXPECT_EQ(level.game().maxVector, engine::Vec2(4, -1));
  // 2 x 2 world units on the 720 x 1280 screen: 64 x 64 canvas pixels, widened by the margins to 104.
  EXPECT_EQ(level.game().lastCrop.width, 104);
  EXPECT_EQ(level.game().lastCrop.height, 104);
  EXPECT_EQ(level.predictions(), 2);
}

// Lifts less than a second after the last prediction raise none, also not later.
TEST(DrawAIGame, LiftsWithinTheCoolDownGiveOnePrediction) {
  Level level("DrawAI_1");
  level.Stroke({{-2, 0}, {2, 0}});
  level.Run(0.5);
  level.Stroke({{0, -2}, {0, 2}});
  EXPECT_EQ(level.predictions(), 1);
  level.Run(2.0);
  EXPECT_EQ(level.predictions(), 1) << "the cut lift predicts nothing later";
  level.Stroke({{-2, -2}, {2, 2}});
  EXPECT_EQ(level.predictions(), 2);
}

TEST(DrawAIGame, LiftBeforeDrawingGivesNoPrediction) {
  Level level("DrawAI_1");
  level.Up({1, 1});
  EXPECT_EQ(level.predictions(), 0);
}

// The first right answer decides: later answers, right or wrong, change
// nothing; the level is won 2 s later and no title follows.
TEST(DrawAIGame, AnswersAfterTheCorrectOneAreIgnored) {
  Level level("DrawAI_1");
  level.game().OnPredictionResponse("apple", true);
  ASSERT_EQ(level.said().size(), 1u);
  EXPECT_TRUE(StartsWith(level.said()[0], "AI_TEXT_BINGO_0")) << level.said()[0];
  level.game().OnPredictionResponse("cat", false);
  level.game().OnPredictionResponse("apple", true);
  EXPECT_TRUE(level.game().isCorrect);
  EXPECT_EQ(level.said().size(), 1u);
  level.Stroke({{-2, 0}, {2, 0}});
  EXPECT_EQ(level.predictions(), 0) << "no prediction after the right answer";
  level.Run(1.9);
  EXPECT_FALSE(level.game().HasEnd());
  level.Run(0.2);
  EXPECT_TRUE(level.game().HasWon());
  EXPECT_EQ(level.said().size(), 1u);
}

// Each wrong guess says the guess, and the title (the level's text id, no
// localisation loaded) comes back 3 s after it; none after the right answer.
TEST(DrawAIGame, TitleReturnsThreeSecondsAfterEachWrongGuess) {
  Level level("DrawAI_1");
  for (int guess = 0; guess < 2; ++guess) {
    const size_t before = level.said().size();
    level.game().OnPredictionResponse("cat", false);
    ASSERT_EQ(level.said().size(), before + 1);
    EXPECT_TRUE(StartsWith(level.said().back(), "AI_TEXT_")) << level.said().back();
    level.Run(2.9);
    EXPECT_EQ(level.said().size(), before + 1) << "guess " << guess;
    level.Run(0.2);
    ASSERT_EQ(level.said().size(), before + 2) << "guess " << guess;
    EXPECT_EQ(level.said().back(), "DRAWAI_1");
  }
  level.game().OnPredictionResponse("cat", false);
  level.Run(1.0);
  level.game().OnPredictionResponse("apple", true);
  const size_t afterBingo = level.said().size();
  level.Run(1.9);
  EXPECT_EQ(level.said().size(), afterBingo) << "no title after the right answer";
}

// The drawing sound loops while a stroke is in progress, pauses outside the
// area and stops on the lift, or when the level ends mid-stroke.
TEST(DrawAIGame, DrawingSoundFollowsTheStroke) {
  Level level("DrawAI_1");
  ASSERT_NE(level.sound(), nullptr);
  level.Down({0, 0});
  engine::Ref<engine::AudioSource> sound = level.game().drawingAmb;
  ASSERT_TRUE(sound);
  EXPECT_TRUE(sound->isPlaying());
  engine::PointerEventData pointer;
  level.game().OnTouchExit(&pointer);
  EXPECT_FALSE(sound->isPlaying());
  level.game().OnTouchEnter(&pointer);
  EXPECT_TRUE(sound->isPlaying());
  level.Up({1, 1});
  EXPECT_FALSE(level.game().drawingAmb);
  EXPECT_FALSE(sound->isPlaying());

  level.Down({0, 0});
  sound = level.game().drawingAmb;
  ASSERT_TRUE(sound);
  level.game().EndGame(false);
  EXPECT_FALSE(sound->isPlaying());
}

// Outside the drawing area the finger paints nothing; coming back joins the
// stroke from where it left.
TEST(DrawAIGame, StrokeOutsideTheAreaPaintsNothing) {
  Level level("DrawAI_1");
  level.Down({-4, 0});
  engine::PointerEventData pointer;
  level.game().OnTouchExit(&pointer);
  level.Drag({0, 6});
  EXPECT_EQ(level.game().lastPosition, engine::Vec2(-4, 0));
  EXPECT_EQ(level.game().maxVector, engine::Vec2(-4, 0));
  level.game().OnTouchEnter(&pointer);
  level.Drag({4, 0});
  // One straight row of stamps from (-4, 0) to (4, 0): ink on the canvas's middle row only.
  const engine::Texture& canvas = Canvas(level);
  EXPECT_NE(canvas.GetPixel(384, 384), (engine::Color32{255, 255, 255, 255}));
  EXPECT_EQ(canvas.GetPixel(384, 384 + 3 * 32), (engine::Color32{255, 255, 255, 255}));
}

}  // namespace
}  // namespace drawai_test
