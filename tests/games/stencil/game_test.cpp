// The Stencil rules on shipped levels: the layer cycle and its timing,
// painting only in DRAW and only once the brush is down, strokes that start
// at the brush model, coverage only inside the stencil, the brush lifted
// and lowered by a held stroke across layers, the brush model's glide and
// tilt, and what the player sees.
#include <gtest/gtest.h>

#include "tests/games/stencil/level_fixture.h"

namespace stencil_test {
namespace {

constexpr double FRAME = 1.0 / 60;

TEST(StencilLayerCycle, EachLayerGoesIdleStencilInPaintStencilOut) {
  Level level("Stencil_2");
  auto& game = level.game();
  const double begin = level.shipped().now();
  ASSERT_EQ(game.state, State::IDLE);
  ASSERT_TRUE(level.RunUntilState(State::ADD_MASK));
  EXPECT_NEAR(level.shipped().now() - begin, 0.5, 2 * FRAME);
  EXPECT_EQ(game.paintStep, 0);
  EXPECT_TRUE(game.stencilMask->IsPlayingAnimation());
  ASSERT_NE(level.shipped().sound(), nullptr);
  EXPECT_TRUE(level_test::IsPlayingOneOf(*level.shipped().sound(), 18, 21)) << "a whoop as the stencil comes";
  ASSERT_TRUE(level.RunUntilState(State::DRAW));
  EXPECT_NEAR(level.shipped().now() - begin, 0.9, 3 * FRAME);  // the stencil's 0.4 s slide

  level.Run(3);
  EXPECT_EQ(game.state, State::DRAW) << "a layer waits for its paint";
  level.PressAndWait({0, 0.5f});
  level.PaintWholePicture();
  level.Up({0, 0.5f});
  ASSERT_TRUE(level.RunUntilState(State::REMOVE_MASK));
  EXPECT_EQ(game.drawCanvas->backgroundLayerRoot->childCount(), 1) << "the layer is kept flat";
  EXPECT_EQ(level.CanvasPixels(), 0) << "the canvas is emptied for the next layer";
  ASSERT_TRUE(level.RunUntilState(State::IDLE));
  EXPECT_EQ(game.paintStep, 1);
  ASSERT_TRUE(level.RunUntilState(State::ADD_MASK));
  EXPECT_FALSE(game.drawCanvas->HasFinishedDrawing()) << "the next layer starts unpainted";
  EXPECT_FALSE(game.HasEnd());
}

TEST(StencilLayerCycle, ALevelWithoutLayersIsWonHalfASecondAfterItBegins) {
  Level level("Stencil_1");
  auto& game = level.game();
  game.paintLayers.clear();
  game.paintMasks.clear();
  game.numPaintSteps = 0;
  level.Run(0.45);
  EXPECT_FALSE(game.HasEnd());
  level.Run(0.1);
  EXPECT_TRUE(game.HasWon());
}

TEST(StencilPainting, PressesOutsideDrawDoNothing) {
  Level level("Stencil_1");
  auto& game = level.game();
  const engine::Vec3 rest = level.brush().destinationPos;
  level.Down({0, -2});  // IDLE
  level.Drag({1, -2});
  EXPECT_FALSE(game.isDrawing);
  EXPECT_EQ(level.brush().destinationPos, rest);
  ASSERT_TRUE(level.RunUntilState(State::ADD_MASK));
  level.Down({0, -2});
  EXPECT_FALSE(game.isDrawing);
  level.Up({0, -2});
  ASSERT_TRUE(level.RunUntilState(State::DRAW));
  level.PressAndWait({0, -2});
  EXPECT_TRUE(game.isDrawing);
  level.Drag({1, -2});
  EXPECT_GT(level.CanvasPixels(), 0);
}

TEST(StencilPainting, DragsBeforeTheBrushTouchesDownOnlyMoveIt) {
  Level level("Stencil_1");
  ASSERT_TRUE(level.RunUntilState(State::DRAW));
  level.Down({-2, -2});
  level.Drag({2, -2});
  EXPECT_EQ(level.CanvasPixels(), 0);
  EXPECT_FALSE(level.brush().CanDrawing);
  EXPECT_EQ(level.brush().destinationPos, (engine::Vec3{2, -2, -1})) << "the pointer plus the game's offset";
  level.Frame();
  level.Drag({-2, -2});
  EXPECT_EQ(level.CanvasPixels(), 0) << "the brush is still coming down";
  level.Run(0.2);  // the "start" animation reports contact
  EXPECT_TRUE(level.brush().CanDrawing);
  level.Drag({2, -2});
  EXPECT_GT(level.CanvasPixels(), 0);
}

// A piece is painted from where the brush model is, not from the last
// pointer position: two drags in one frame both start at the brush.
TEST(StencilPainting, EachPieceStartsWhereTheBrushModelIs) {
  Level level("Stencil_1");
  ASSERT_TRUE(level.RunUntilState(State::DRAW));
  level.PressAndWait({-2, -2});
  const engine::Vec3 brushAt = level.brush().transform().position();
  ASSERT_NEAR(brushAt.x, -2, 0.01f);
  ASSERT_NEAR(brushAt.y, -2, 0.01f);
  level.Drag({2, -2});
  level.Drag({2, 2});  // the same frame: the brush has not moved yet
  const engine::RenderTexture& canvas = *level.canvas().Canvas()->Texture();
  // The picture is 7 x 7 around (0, 0.5) on a 256-pixel canvas.
  auto pixel = [&](float x, float y) {
    return canvas.GetPixel(int((x + 3.5f) / 7 * 256), int((y - 0.5f + 3.5f) / 7 * 256));
  };
  EXPECT_GT(pixel(0, -2).a, 0) << "brush to the first point";
  EXPECT_GT(pixel(0, 0).a, 0) << "brush to the second point";
  EXPECT_EQ(pixel(2, 0).a, 0) << "not from the first point to the second";
}

// Stencil_1's first layer is the hills in the lower part of the picture.
TEST(StencilPainting, PaintOutsideTheStencilsOpenAreaDoesNotCount) {
  Level level("Stencil_1");
  ASSERT_TRUE(level.RunUntilState(State::DRAW));
  level.PressAndWait({-3, 3.5f});
  level.DragAlong({{-1.5f, 3.5f}, {0, 3.5f}, {1.5f, 3.5f}, {3, 3.5f}});
  EXPECT_GT(level.CanvasPixels(), 500);
  EXPECT_EQ(level.canvas().FilledRatio(), 0.0f);
  level.Exit({3, 4.5f});
  level.Up({3, 4.5f});
  level.Frame();
  level.PressAndWait({3, -2.5f});
  level.DragAlong({{1.5f, -2.5f}, {0, -2.5f}, {-1.5f, -2.5f}, {-3, -2.5f}});
  EXPECT_GT(level.canvas().FilledRatio(), 0.05f);
  EXPECT_LT(level.canvas().FilledRatio(), 0.5f);
}

TEST(StencilPainting, AHeldStrokeLiftsTheBrushAtALayersEndAndLowersItForTheNext) {
  Level level("Stencil_1");
  auto& game = level.game();
  ASSERT_TRUE(level.RunUntilState(State::DRAW));
  level.PressAndWait({0, -2});
  level.PaintWholePicture();
  ASSERT_EQ(game.state, State::REMOVE_MASK) << "the first layer is done";
  EXPECT_FALSE(level.brush().CanDrawing);
  EXPECT_TRUE(level.brush().animator->IsInState("Up") || level.brush().animator->IsInState("Hover"));
  // Still held inside the picture until the next layer is painted.
  EXPECT_TRUE(level.RunUntil(
      [&] {
        level.Drag({0, -2});
        return game.state == State::DRAW;
      },
      3));
  EXPECT_EQ(game.paintStep, 1);
  level.Run(0.25);
  EXPECT_TRUE(level.brush().CanDrawing) << "the brush came down by itself";
  level.Drag({2, 2});
  EXPECT_GT(level.CanvasPixels(), 0) << "painting the second layer";
}

TEST(StencilPainting, LeavingThePictureStopsPaintingAndComingBackResumesIt) {
  Level level("Stencil_1");
  ASSERT_TRUE(level.RunUntilState(State::DRAW));
  level.PressAndWait({-2, -2});
  const int pressed = level.CanvasPixels();
  level.Exit({-2, -5});
  level.Drag({2, -2});
  EXPECT_EQ(level.CanvasPixels(), pressed);
  level.Enter({2, -2});
  EXPECT_TRUE(level.game().isTouchInside);
  level.Run(0.2);  // "down" reports contact
  level.Drag({-2, -2});
  EXPECT_GT(level.CanvasPixels(), pressed);
  level.Up({-2, -2});
  EXPECT_FALSE(level.game().isDrawing);
  EXPECT_EQ(level.brush().destinationPos, level.brush().startPos) << "the brush goes back to rest";
}

TEST(StencilBrush, TiltsWithTheStrokeWithinThirtyDegrees) {
  Level level("Stencil_1");
  auto& brush = level.brush();
  struct Case {
    engine::Vec3 from, to;
    float angleX, angleY;  // accumulated over the cases in order
  };
  for (const Case& c : {Case{{0, 0, 0}, {0, 1, 0}, 10, 0}, Case{{0, 0, 0}, {1, 0, 0}, 10, -10},
                        Case{{0, 0, 0}, {0, 5, 0}, 30, -10}, Case{{0, 0, 0}, {-7, -1, 0}, 20, 30}}) {
    brush.UpdateBrushAngle(c.from, c.to);
    EXPECT_FLOAT_EQ(brush.angle_x_offset, c.angleX);
    EXPECT_FLOAT_EQ(brush.angle_y_offset, c.angleY);
  }
  level.Frame();
  EXPECT_NEAR(glm::length(glm::eulerAngles(brush.transform().localRotation())), 0.0f, 1.0f) << "it did turn";
  brush.StopDrawing();
  EXPECT_EQ(brush.angle_x_offset, 0);
  EXPECT_EQ(brush.angle_y_offset, 0);
}

TEST(StencilBrush, GlidesToItsDestinationAndRestsAtTheEnd) {
  Level level("Stencil_1");
  auto& brush = level.brush();
  brush.SetPos({-1, 1, -1});
  level.Frame();
  const float firstStep = glm::distance(brush.transform().position(), brush.startPos);
  EXPECT_GT(firstStep, 0.1f);
  EXPECT_LT(firstStep, glm::distance(brush.startPos, engine::Vec3{-1, 1, -1}) - 0.1f) << "smoothed, not a jump";
  level.Run(0.5);
  EXPECT_LT(glm::distance(brush.transform().position(), engine::Vec3{-1, 1, -1}), 0.01f);
  brush.EndGame();
  EXPECT_EQ(brush.transform().position(), brush.startPos);
}

bool IsColour(engine::Color32 c, engine::Color32 want) {
  return std::abs(c.r - want.r) < 12 && std::abs(c.g - want.g) < 12 && std::abs(c.b - want.b) < 12;
}

// Rendered: the finished layer shows flat in its colour where its mask is,
// the stencil of the next layer slides over, the coverage bar fills.
TEST(StencilView, TheFinishedLayerTheStencilAndTheCoverageBarAreDrawn) {
  Level level("Stencil_1");
  const engine::Color32 green{0x4C, 0xC3, 0x8A, 255}, cream{0xFF, 0xF4, 0xE0, 255};
  // View pixels: 180 x 320 over 9 x 16 world units, origin at the centre.
  auto at = [&](const engine::Texture& t, float x, float y) { return t.GetPixel(int(90 + x * 20), int(160 + y * 20)); };
  ASSERT_TRUE(level.RunUntilState(State::DRAW));
  const engine::Color32 hint = at(level.View(), 0, -2);
  EXPECT_FALSE(IsColour(hint, cream)) << "the stencil shows where to paint";
  EXPECT_FALSE(IsColour(hint, green)) << "but only faintly";
  level.PressAndWait({-3, -2.6f});
  level.DragAlong({{-1.5f, -2.6f}, {0, -2.6f}, {1.5f, -2.6f}, {3, -2.6f}});
  const engine::Texture& partly = level.View();
  EXPECT_TRUE(IsColour(at(partly, 0, -2.6f), green)) << "painted in the layer colour";
  EXPECT_TRUE(IsColour(at(partly, -2.9f, -3.9f), green)) << "the bar fills from the left";
  EXPECT_FALSE(IsColour(at(partly, 2.9f, -3.9f), green)) << "but only partly";
  level.PaintWholePicture();
  level.Up({0, 0});
  ASSERT_TRUE(level.RunUntilState(State::IDLE));
  const engine::Texture& done = level.View();
  EXPECT_TRUE(IsColour(at(done, -1, -1.5f), green)) << "the hills are a flat layer";
  EXPECT_TRUE(IsColour(at(done, 0, 3.5f), cream)) << "the sky stays paper";
}

}  // namespace
}  // namespace stencil_test
