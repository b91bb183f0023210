// The nail canvas: layer selection, stamps placed in the nail texture's own
// coordinates and clipped by the selected layer's mask, and its clearing.
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "games/paint/NailCanvas.h"

namespace {

using namespace paint_test;

// A 64 x 64 nail canvas (camera orthographic size 1: canvasSize 2, 32
// pixels per world unit) and a solid white 8 x 8 brush; pen size 0.25 is
// an 8-pixel stamp.
class NailCanvasTest : public ::testing::Test {
 protected:
  NailCanvasTest() {
    camera = scene.CanvasCamera(64, 64, 1);
    parts.canvasCamera = camera;
    parts.brushObject = scene.BrushTemplate(MakeTexture(8, 8, [](int, int) { return true; }));
    parts.penSize = 0.25f;
    leftMask = MakeTexture(64, 64, [](int x, int) { return x < 24; }, {255, 255, 255, 255}, {0, 0, 0, 255});
    topMask = MakeTexture(64, 64, [](int, int y) { return y >= 40; }, {255, 255, 255, 255}, {0, 0, 0, 255});
  }

  Paint::NailCanvas Canvas() {
    Paint::NailCanvas canvas(parts);
    canvas.SetPaintLayers({{{1, 0, 0, 1}, leftMask}, {{0, 0, 1, 1}, topMask}});
    return canvas;
  }
  // A stroke across the whole nail, left to right through the middle and bottom to top.
  static void Scribble(Paint::NailCanvas& canvas) {
    canvas.Draw({0.02f, 0.5f}, {0.98f, 0.5f});
    canvas.Draw({0.1f, 0.02f}, {0.1f, 0.98f});
    canvas.Draw({0.6f, 0.02f}, {0.6f, 0.98f});
  }
  int Painted(const std::function<bool(int, int)>& where) const {
    return CountPixels(*camera->targetTexture, [&](int x, int y, engine::Color32 c) { return c.a > 0 && where(x, y); });
  }

  CanvasScene scene;
  engine::Camera* camera;
  Paint::NailCanvasParts parts;
  std::shared_ptr<engine::Texture> leftMask, topMask;
};

TEST_F(NailCanvasTest, PaintsOnlyInsideTheSelectedLayersMask) {
  struct Case {
    int layer;
    std::function<bool(int, int)> inside;
    engine::Color32 color;
  };
  for (const Case& c : {Case{0, [](int x, int) { return x < 24; }, {255, 0, 0, 255}},
                        Case{1, [](int, int y) { return y >= 40; }, {0, 0, 255, 255}}}) {
    Paint::NailCanvas canvas = Canvas();
    canvas.SetMaskIndex(c.layer);
    canvas.BeginDraw();
    Scribble(canvas);
    EXPECT_GT(Painted(c.inside), 200) << c.layer;
    EXPECT_EQ(Painted([&](int x, int y) { return !c.inside(x, y); }), 0) << c.layer;
    EXPECT_EQ(camera->targetTexture->GetPixel(10, 32), c.layer == 0 ? c.color : engine::Color32{}) << c.layer;
    canvas.EndDraw();
  }
}

TEST_F(NailCanvasTest, WithoutALayerTheBrushIsUnclipped) {
  Paint::NailCanvas canvas = Canvas();
  canvas.BeginDraw();
  Scribble(canvas);
  EXPECT_GT(Painted([](int x, int) { return x >= 24; }), 200);
  EXPECT_FALSE(canvas.BrushMaterial()->IsKeywordEnabled("HAS_MASK"));
}

TEST_F(NailCanvasTest, SelectingALayer) {
  struct Case {
    int first, second;  // indices selected one after the other
    int expected;
    bool masked;
  };
  for (const Case c : {Case{1, 1, 1, true}, Case{0, 2, -1, false}, Case{1, 7, -1, false}, Case{1, -1, -1, false},
                       Case{-1, 0, 0, true}}) {
    Paint::NailCanvas canvas = Canvas();
    canvas.SetMaskIndex(c.first);
    canvas.SetMaskIndex(c.second);
    EXPECT_EQ(canvas.maskIndex(), c.expected) << c.first << "," << c.second;
    EXPECT_EQ(canvas.BrushMaterial()->IsKeywordEnabled("HAS_MASK"), c.masked) << c.first << "," << c.second;
    EXPECT_EQ(canvas.BrushMaterial()->GetTexture("_MaskTex") != nullptr, c.masked) << c.first << "," << c.second;
  }
}

// Re-selecting the current layer changes nothing, even a colour changed meanwhile.
TEST_F(NailCanvasTest, ReselectingTheCurrentLayerChangesNothing) {
  Paint::NailCanvas canvas = Canvas();
  canvas.SetMaskIndex(0);
  EXPECT_EQ(canvas.BrushMaterial()->GetColor("_Color"), (engine::Color{1, 0, 0, 1}));
  const_cast<engine::Material*>(canvas.BrushMaterial())->SetColor("_Color", {0, 1, 0, 1});
  canvas.SetMaskIndex(0);
  EXPECT_EQ(canvas.BrushMaterial()->GetColor("_Color"), (engine::Color{0, 1, 0, 1}));
}

TEST_F(NailCanvasTest, AStampIsPenSizeWideAtItsTextureCoordinate) {
  Paint::NailCanvas canvas = Canvas();
  canvas.BeginDraw();
  canvas.DrawMesh({0.25f, 0.75f});
  // s = 0.25 / 2: an 8-pixel square centred on pixel (16, 48).
  const engine::Vec4 st = canvas.BrushMaterial()->GetVector("_Canvas_ST");
  EXPECT_FLOAT_EQ(st.x, 0.125f);
  EXPECT_FLOAT_EQ(st.z, 0.25f - 0.0625f);
  EXPECT_FLOAT_EQ(st.w, 0.75f - 0.0625f);
  EXPECT_EQ(Painted([](int, int) { return true; }), 64);
  EXPECT_EQ(Painted([](int x, int y) { return x >= 12 && x < 20 && y >= 44 && y < 52; }), 64);
  // A larger pen for one stamp.
  canvas.DrawMesh({0.75f, 0.25f}, 0.5f);
  EXPECT_EQ(Painted([](int x, int y) { return x >= 40 && x < 56 && y >= 8 && y < 24; }), 256);
}

TEST_F(NailCanvasTest, BeginCopiesTheClearTextureInAndEndClears) {
  parts.clearTexture = MakeTexture(64, 64, [](int, int) { return true; }, {10, 20, 30, 255});
  Paint::NailCanvas canvas = Canvas();
  canvas.BeginDraw();
  EXPECT_EQ(camera->clearFlags, engine::ClearMode::DepthOnly);
  EXPECT_EQ(camera->targetTexture->GetPixel(63, 0), (engine::Color32{10, 20, 30, 255}));
  canvas.EndDraw();
  EXPECT_EQ(camera->clearFlags, engine::ClearMode::SolidColor);
  EXPECT_EQ(camera->targetTexture->GetPixel(63, 0), (engine::Color32{0, 0, 0, 0}));
}

}  // namespace
