// The DrawAI canvas: stamp spacing, the crop rectangle, and the classifier
// image of a drawing.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/texture_scale.h"
#include "games/drawai/SketchCanvas.h"

namespace {

using DrawAI::SketchCanvas;

const engine::Color32 WHITE{255, 255, 255, 255};
const engine::Color32 BLACK{0, 0, 0, 255};

int InkPixels(const engine::Texture& t) {
  int count = 0;
  for (const auto& p : t.Pixels()) count += p != WHITE;
  return count;
}

// Columns of the canvas's middle row that hold ink.
int InkColumns(const engine::Texture& t) {
  int count = 0;
  for (int x = 0; x < t.Width(); ++x) count += t.GetPixel(x, t.Height() / 2) != WHITE;
  return count;
}

TEST(SketchCanvasDraw, TapIsOneDiscAtThePoint) {
  SketchCanvas canvas;
  canvas.Draw({0, 0}, {0, 0});
  const auto& t = canvas.Canvas();
  // One brush disc, 24 canvas pixels wide, on the canvas centre (world origin).
  EXPECT_EQ(t.GetPixel(384, 384), BLACK);
  EXPECT_EQ(t.GetPixel(384 + 11, 384), BLACK);
  EXPECT_EQ(t.GetPixel(384 + 13, 384), WHITE);
  EXPECT_NEAR(InkPixels(t), 3.14159 * 12 * 12, 40);
}

TEST(SketchCanvasDraw, PiecesAreStampedWithoutGaps) {
  // Stamps at most 0.5 world units (16 canvas pixels) apart; the brush is 24 pixels wide.
  for (float length : {0.4f, 1.2f, 6.0f}) {
    SketchCanvas canvas;
    canvas.Draw({0, 0}, {0, 0});
    canvas.Draw({0, 0}, {length, 0});
    EXPECT_NEAR(InkColumns(canvas.Canvas()), length * 32 + 24, 2) << length;
  }
}

TEST(SketchCanvasDraw, ClearImageEmptiesTheCanvas) {
  SketchCanvas canvas;
  canvas.Draw({-3, 0}, {3, 2});
  ASSERT_GT(InkPixels(canvas.Canvas()), 0);
  canvas.ClearImage();
  EXPECT_EQ(InkPixels(canvas.Canvas()), 0);
}

TEST(SketchCanvasRect, SquareAroundTheDrawingWithMargins) {
  struct Case {
    engine::Vec2 lo, hi;
    int screenWidth, screenHeight;
    engine::Rect expected;
  };
  // A 1080 x 1920 screen: k = 0.4 canvas pixels per screen pixel, the screen starts at canvas x = 168.
  const Case cases[] = {
      // 400 x 1000 screen px -> 160 x 400 canvas px: W = 200, H = 420; widened across.
      {{100, 500}, {500, 1500}, 1080, 1920, {168 + 40 - 10 + 100 - 210, 190, 420, 420}},
      // 1000 x 100 -> 400 x 40: W = 440, H = 60; widened up and down.
      {{0, 1000}, {1000, 1100}, 1080, 1920, {158, 390 + 30 - 220, 440, 440}},
      // Near the bottom the widened square stops at row 0.
      {{0, 0}, {1000, 100}, 1080, 1920, {158, 0, 440, 440}},
      // W == H: kept as it is (a 768 x 768 screen, k = 1).
      {{100, 100}, {160, 180}, 768, 768, {90, 90, 100, 100}},
  };
  for (const Case& c : cases) {
    const engine::Rect r = SketchCanvas::GenerateRect(c.lo, c.hi, c.screenWidth, c.screenHeight);
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
  }
}

TEST(SketchCanvasPredict, CropPastTheCanvasReadsAsClassifierBackground) {
  const engine::Color32 background = engine::Color32::FromColor(SketchCanvas::CLASSIFIER_BACKGROUND);
  // A tall line near the screen's right edge: its square crop runs past the canvas's right side,
  // from about output column 48 on.
  const engine::Texture image = DrawAI::RenderDrawing({{{6.5f, -10}, {6.5f, 10}}});
  ASSERT_EQ(image.Width(), 64);
  ASSERT_EQ(image.Height(), 64);
  for (int y = 8; y < 56; ++y) {
    EXPECT_NE(image.GetPixel(31, y), background) << "the line, row " << y;
    EXPECT_EQ(image.GetPixel(20, y), background) << "left of the line, row " << y;
    EXPECT_EQ(image.GetPixel(60, y), background) << "past the canvas, row " << y;
  }
}

// The classifier image straight from the stamps must hold the very bytes of
// the painted canvas's crop box-scaled to 64 x 64: over random scribbles,
// taps (crops smaller than the image: scaled up), drawings across the
// screen's edges (crops past the canvas), after an erase, and on a canvas
// whose side does not divide by 64.
TEST(SketchCanvasPredict, StampImageMatchesTheScaledCanvasCrop) {
  struct Case {
    const char* name;
    int canvasPixels;
    engine::Vec2 centre;
    float spread;
    int strokes, points;
  };
  const Case cases[] = {
      {"scribble", 768, {0, 0}, 5, 3, 40},
      {"tap", 768, {1.3f, -2.2f}, 0, 1, 1},
      {"short dash", 768, {0, 4}, 0.6f, 1, 3},
      {"right edge", 768, {6.4f, 2}, 3, 2, 20},
      {"bottom left", 768, {-6, -11.5f}, 2.5f, 2, 25},
      {"whole screen", 768, {0, 0}, 14, 4, 30},
      {"odd canvas", 500, {0.5f, -1}, 4, 2, 30},
  };
  std::mt19937 random(7);
  for (const Case& c : cases) {
    for (int trial = 0; trial < 8; ++trial) {
      std::uniform_real_distribution<float> offset(-c.spread, c.spread);
      DrawAI::CanvasSettings settings;
      settings.canvasPixels = c.canvasPixels;
      SketchCanvas canvas(settings);
      if (trial % 2) {  // an erased drawing must leave nothing behind
        canvas.Draw({-3, -3}, {3, 3});
        canvas.ClearImage();
      }
      engine::Vec2 lo(1e9f), hi(-1e9f);
      for (int s = 0; s < c.strokes; ++s) {
        engine::Vec2 last = c.centre + engine::Vec2(offset(random), offset(random));
        canvas.Draw(last, last);
        lo = glm::min(lo, last), hi = glm::max(hi, last);
        for (int i = 1; i < c.points; ++i) {
          const engine::Vec2 next = c.centre + engine::Vec2(offset(random), offset(random));
          canvas.Draw(last, next);
          lo = glm::min(lo, next), hi = glm::max(hi, next);
          last = next;
        }
      }
      const DrawAI::ScreenView screen{720, 1280, 12};
      engine::RenderTexture predict(64, 64);
      engine::Texture scaled(64, 64, engine::TextureFormat::R8);
      SketchCanvas::ScaleToPredict(canvas.GenerateCachedTexture(lo, hi, screen), predict, predict.Bounds(), scaled);
      const engine::Texture direct = canvas.PredictImage(lo, hi, screen);
      ASSERT_EQ(direct.Width(), 64);
      int differing = 0, inked = 0;
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
          differing += direct.GetPixel(x, y) != scaled.GetPixel(x, y);
          inked += scaled.GetPixel(x, y).r != 255;
        }
      EXPECT_EQ(differing, 0) << c.name << ", trial " << trial;
      EXPECT_GT(inked, 0) << c.name << ", trial " << trial << ": the drawing must show";
    }
  }
}

TEST(SketchCanvasPredict, NoPointsGiveNoImage) { EXPECT_TRUE(DrawAI::RenderDrawing({{}, {}}).IsEmpty()); }

}  // namespace
