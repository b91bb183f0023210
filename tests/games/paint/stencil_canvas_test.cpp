// The stencil canvas: stroke pieces, pixel-snapped stamps at the brush's
// own size, coverage that agrees with the painted pixels, the camera's
// clearing, and finished regions kept as flat layers.
#include <gtest/gtest.h>

#include <vector>

#include "canvas_fixture.h"
#include "games/paint/BlockMask.h"
#include "games/paint/StencilCanvas.h"
#include "games/paint/StrokePiece.h"

namespace {

using namespace paint_test;

TEST(StrokePiece, LaysEvenlySpacedStampsAfterThePreviousPoint) {
  struct Case {
    float length;
    std::vector<float> stamps;  // distances from the previous point
  };
  for (const Case& c : {Case{1.2f, {0.4f, 0.8f, 1.2f}}, Case{0.5f, {0.5f}}, Case{0.0f, {0.0f}},
                        Case{1.0f, {0.5f, 1.0f}}, Case{0.51f, {0.255f, 0.51f}}}) {
    std::vector<float> laid;
    Paint::ForEachStamp(engine::Vec2(1, 2), engine::Vec2(1 + c.length, 2), 0.5f,
                        [&](engine::Vec2 p) { laid.push_back(p.x - 1); });
    ASSERT_EQ(laid.size(), c.stamps.size()) << c.length;
    for (size_t i = 0; i < laid.size(); ++i) EXPECT_NEAR(laid[i], c.stamps[i], 1e-5f) << c.length;
  }
}

// A 128 x 128 canvas and a 16 x 16 round brush: canvasSize 8, one canvas
// unit 16 pixels. The canvas object is a unit quad scaled to 4 x 4 world
// units at the origin, so one world unit is 2 canvas units.
class StencilCanvasTest : public ::testing::Test {
 protected:
  StencilCanvasTest() {
    camera = scene.CanvasCamera(128, 128);
    brush = MakeTexture(16, 16, [](int x, int y) {
      const float dx = x + 0.5f - 8, dy = y + 0.5f - 8;
      return dx * dx + dy * dy <= 64;
    });
    parts.canvasCamera = camera;
    parts.brushObject = scene.BrushTemplate(brush);
    display = scene.Surface("Paint/Display");
    display->gameObject().transform().SetLocalScale({4, 4, 1});
    parts.canvasObject = &display->gameObject();
    parts.drawCanvasRenderer = display;
    // The region: a diagonal half of the canvas.
    maskTexture = MakeTexture(128, 128, [](int x, int y) { return x > y; }, {255, 0, 0, 255}, {0, 0, 0, 255});
    mask = Paint::BuildBlockMask(*maskTexture);
  }

  int PaintedPixels(bool insideMaskOnly) const {
    return CountPixels(*camera->targetTexture, [&](int x, int y, engine::Color32 c) {
      return c.a > 0 && (!insideMaskOnly || maskTexture->GetPixel(x, y).r == 255);
    });
  }

  CanvasScene scene;
  engine::Camera* camera;
  std::shared_ptr<engine::Texture> brush;
  engine::MeshRenderer* display;
  Paint::StencilCanvasParts parts;
  std::shared_ptr<engine::Texture> maskTexture;
  Paint::BlockMask mask;
};

TEST_F(StencilCanvasTest, SetsTheCameraUpFromTheBrushAndCanvasSizes) {
  Paint::StencilCanvas canvas(parts);
  ASSERT_TRUE(canvas.IsValid());
  EXPECT_FLOAT_EQ(canvas.canvasSize(), 8.0f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4.0f);
  EXPECT_EQ(camera->cullingMask, 1 << BRUSH_LAYER);
  EXPECT_EQ(camera->clearFlags, engine::ClearMode::SolidColor);
  EXPECT_EQ(display->material()->GetTexture("_MainTex").get(), camera->targetTexture.get());
}

TEST_F(StencilCanvasTest, AStampIsTheBrushAtItsOwnSizeSnappedToThePixelGrid) {
  Paint::StencilCanvas canvas(parts);
  canvas.BeginDraw({1, 0, 0, 1}, maskTexture, mask);
  // 1.02 canvas units right of the centre is pixel 64 + 16.32, snapped to 80.
  canvas.DrawMesh({1.02f, 0});
  const auto& target = *camera->targetTexture;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const int bx = x - 72, by = y - 56;
      const bool inBrush = bx >= 0 && by >= 0 && bx < 16 && by < 16 && brush->GetPixel(bx, by).a > 0;
      ASSERT_EQ(target.GetPixel(x, y).a > 0, inBrush) << x << "," << y;
    }
}

TEST_F(StencilCanvasTest, CoverageAgreesWithThePaintedPixelsOfTheRegion) {
  Paint::StencilCanvas canvas(parts);
  canvas.BeginDraw({1, 0, 0, 1}, maskTexture, mask);
  // Strokes in world units over the 4 x 4 picture, some leaving the canvas.
  canvas.Draw({-1.9f, -1.5f, 0}, {1.7f, 1.2f, 0});
  canvas.Draw({1.7f, 1.2f, 0}, {1.9f, -2.5f, 0});
  canvas.Draw({0.3f, -1.0f, 0}, {0.31f, -1.0f, 0});
  canvas.Draw({-2.5f, 0.5f, 0}, {2.5f, 0.2f, 0});
  const Paint::CoverageMap& coverage = *canvas.Coverage();
  const int counted = coverage.canvasBitCount() - coverage.canvasMaskBitCount();
  const int painted = PaintedPixels(true);
  ASSERT_GT(painted, 1000);
  EXPECT_NEAR(counted, painted, 64);
  // Paint outside the region does not count.
  EXPECT_GT(PaintedPixels(false), painted);
  EXPECT_FALSE(canvas.HasFinishedDrawing());
}

TEST_F(StencilCanvasTest, PaintingTheWholeRegionFinishesIt) {
  Paint::StencilCanvas canvas(parts);
  canvas.BeginDraw({1, 0, 0, 1}, maskTexture, mask);
  for (float y = -2.2f; y <= 2.2f; y += 0.4f) canvas.Draw({-2.2f, y, 0}, {2.2f, y, 0});
  EXPECT_TRUE(canvas.HasFinishedDrawing());
  EXPECT_FLOAT_EQ(canvas.FilledRatio(), 1.0f);
}

TEST_F(StencilCanvasTest, PaintAccumulatesWhileDrawingAndTheCanvasEmptiesAtTheEnd) {
  Paint::StencilCanvas canvas(parts);
  canvas.BeginDraw({0, 0, 1, 1}, maskTexture, mask);
  EXPECT_EQ(camera->clearFlags, engine::ClearMode::DepthOnly);
  EXPECT_EQ(display->material()->GetTexture("_MaskTex"), maskTexture);
  EXPECT_EQ(display->material()->GetColor("_PaintColor"), (engine::Color{0, 0, 1, 1}));
  canvas.Draw({-1, 0, 0}, {1, 0, 0});
  scene.Engine().RunFrames(2);  // the camera draws its target: depth only, the paint stays
  const int painted = PaintedPixels(false);
  EXPECT_GT(painted, 0);
  canvas.EndDraw();
  EXPECT_EQ(camera->clearFlags, engine::ClearMode::SolidColor);
  EXPECT_EQ(display->material()->GetTexture("_MaskTex"), nullptr);
  EXPECT_EQ(PaintedPixels(false), 0);
}

TEST_F(StencilCanvasTest, ANewRegionStartsBlankAndUncounted) {
  Paint::StencilCanvas canvas(parts);
  canvas.BeginDraw({1, 0, 0, 1}, maskTexture, mask);
  for (float y = -2.2f; y <= 2.2f; y += 0.4f) canvas.Draw({-2.2f, y, 0}, {2.2f, y, 0});
  ASSERT_TRUE(canvas.HasFinishedDrawing());
  canvas.EndDraw();
  const auto other = MakeTexture(128, 128, [](int x, int) { return x < 32; }, {255, 0, 0, 255}, {0, 0, 0, 255});
  canvas.BeginDraw({0, 1, 0, 1}, other, Paint::BuildBlockMask(*other));
  EXPECT_FALSE(canvas.HasFinishedDrawing());
  EXPECT_EQ(canvas.FilledRatio(), 0.0f);
  EXPECT_EQ(PaintedPixels(false), 0);
}

TEST_F(StencilCanvasTest, DrawingLayerIsShownOnlyWhilePainting) {
  auto* drawingLayer = engine::GameObject::Create("DrawingLayer");
  drawingLayer->SetActive(false);
  parts.drawingLayer = drawingLayer;
  Paint::StencilCanvas canvas(parts);
  canvas.BeginDraw({1, 0, 0, 1}, maskTexture, mask);
  EXPECT_TRUE(drawingLayer->activeSelf());
  canvas.EndDraw();
  EXPECT_FALSE(drawingLayer->activeSelf());
}

TEST_F(StencilCanvasTest, WithoutABrushTextureNothingIsPaintedOrFinished) {
  parts.brushObject = engine::GameObject::Create("NoBrush");
  Paint::StencilCanvas canvas(parts);
  EXPECT_FALSE(canvas.IsValid());
  canvas.BeginDraw({1, 0, 0, 1}, maskTexture, mask);
  canvas.Draw({-1, 0, 0}, {1, 0, 0});
  EXPECT_FALSE(canvas.HasFinishedDrawing());
  EXPECT_EQ(PaintedPixels(false), 0);
}

// A finished region stays on screen as a flat layer while the next region
// is painted and after the canvas has been emptied: rendered through a
// camera that looks at the picture.
TEST_F(StencilCanvasTest, AFlatLayerKeepsItsPixelsAfterTheNextLayerStarts) {
  auto* root = engine::GameObject::Create("Layers");
  engine::MeshRenderer* layerSurface = scene.Surface("Paint/Display", 4);
  layerSurface->gameObject().SetActive(false);
  parts.backgroundLayerRoot = &root->transform();
  parts.backgroundLayerTemplate = &layerSurface->gameObject();
  Paint::StencilCanvas canvas(parts);

  engine::Camera* view = scene.CanvasCamera(64, 64, 2);  // sees the 4 x 4 picture whole
  view->backgroundColor = {1, 1, 1, 1};
  view->cullingMask = 1 << 0;
  view->depth = 1;
  display->gameObject().SetActive(false);  // only the flat layers show

  const engine::Color green{0, 1, 0, 1};
  canvas.BeginDraw(green, maskTexture, mask);
  canvas.AddBackgroundLayer(maskTexture, green);
  canvas.EndDraw();
  const auto leftHalf = MakeTexture(128, 128, [](int x, int) { return x < 64; }, {255, 0, 0, 255}, {0, 0, 0, 255});
  canvas.BeginDraw({0, 0, 1, 1}, leftHalf, Paint::BuildBlockMask(*leftHalf));
  canvas.Draw({-1.5f, 0, 0}, {-1.0f, 0, 0});
  scene.Engine().RunFrames(1);

  auto isGreen = [](int, int, engine::Color32 c) { return c.g > 200 && c.r < 50 && c.b < 50; };
  const int greenPixels = CountPixels(*view->targetTexture, isGreen);
  // The layer shows the region (x > y): about half of the 64 x 64 view.
  EXPECT_NEAR(greenPixels, 64 * 63 / 2, 96);
  EXPECT_TRUE(isGreen(0, 0, view->targetTexture->GetPixel(60, 5)));
  EXPECT_FALSE(isGreen(0, 0, view->targetTexture->GetPixel(5, 60)));
  ASSERT_EQ(root->transform().childCount(), 1);
  auto* kept = root->transform().GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(kept->material()->GetRenderQueue(), 3000);

  // A second kept layer draws over the first.
  canvas.AddBackgroundLayer(leftHalf, {0, 0, 1, 1});
  canvas.EndDraw();
  ASSERT_EQ(root->transform().childCount(), 2);
  EXPECT_EQ(
      root->transform().GetChild(1)->gameObject().GetComponent<engine::MeshRenderer>()->material()->GetRenderQueue(),
      3001);
}

}  // namespace
