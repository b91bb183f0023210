// Cameras that target CPU render textures, as the paint canvases use them:
// brush meshes drawn by a canvas camera land on exact pixels, paint
// accumulates while the camera clears depth only, and masks clip stamps.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_backend.h"
#include "engine/render/shader_registry.h"

namespace engine {
namespace {

constexpr int kCanvas = 64, kBrush = 8;
constexpr int kBrushLayer = 8;

// A 64-pixel canvas seen by an orthographic camera of half height
// 64 / 8 / 2 = 4 centred on the origin: one world unit is 8 pixels, so a unit
// quad with an 8 × 8 brush texture is drawn at the texture's own size.
struct CanvasFixture : testing::Test {
  std::shared_ptr<RenderTexture> canvas = std::make_shared<RenderTexture>(kCanvas, kCanvas);
  std::shared_ptr<Texture> brushTexture = std::make_shared<Texture>(kBrush, kBrush);
  Mesh quad = Mesh::Quad();
  Material brush{FindShader("Paint/Brush")};
  std::unique_ptr<RenderBackend> renderer = CreateNullBackend();
  CameraView camera;

  CanvasFixture() {
    // A brush with a distinct value in every pixel, fully opaque.
    for (int y = 0; y < kBrush; ++y)
      for (int x = 0; x < kBrush; ++x) brushTexture->SetPixel(x, y, {uint8_t(x * 30), uint8_t(y * 30), 200, 255});
    brush.SetTexture("_MainTex", brushTexture);
    camera.orthographicSize = float(kCanvas) / kBrush / 2;
    camera.position = {0, 0, -10};
    camera.target = canvas;
    camera.background = {0, 0, 0, 0};
    camera.cullingMask = 1u << kBrushLayer;
  }

  // One frame with brush stamps at world positions `at`.
  void Paint(std::initializer_list<Vec2> at, ClearMode clear) {
    FrameDrawList frame;
    camera.clear = clear;
    frame.cameras.push_back(camera);
    for (Vec2 p : at) frame.meshes.push_back({&quad, &brush, glm::translate(Mat4(1), Vec3(p, 0)), {kBrushLayer}});
    renderer->Render(frame);
  }

  // Whether pixel (x, y) holds brush pixel (x − x0, y − y0).
  bool HoldsBrushAt(int x, int y, int x0, int y0) const {
    const int bx = x - x0, by = y - y0;
    return bx >= 0 && by >= 0 && bx < kBrush && by < kBrush && canvas->GetPixel(x, y) == brushTexture->GetPixel(bx, by);
  }
};

// World (wx, wy) is pixel (32 + 8·wx, 32 + 8·wy); a stamp centred there
// covers the brush-sized square whose lower-left pixel is 4 less.
TEST_F(CanvasFixture, StampsLandOnTheirPixelsWithTheBrushCopiedExactly) {
  Paint({{0, 0}, {-3.5f, 2.25f}}, ClearMode::SolidColor);
  const PixelRect stamps[] = {{28, 28, 8, 8}, {0, 46, 8, 8}};
  for (int y = 0; y < kCanvas; ++y)
    for (int x = 0; x < kCanvas; ++x) {
      bool inStamp = false;
      for (const PixelRect& r : stamps)
        if (x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height) {
          inStamp = true;
          EXPECT_TRUE(HoldsBrushAt(x, y, r.x, r.y)) << x << "," << y;
        }
      if (!inStamp) {
        EXPECT_EQ(canvas->GetPixel(x, y), Color32{}) << x << "," << y;
      }
    }
}

TEST_F(CanvasFixture, DepthOnlyKeepsEarlierPaintAndSolidColourClearsIt) {
  Paint({{0, 0}}, ClearMode::SolidColor);
  Paint({{2, 0}}, ClearMode::DepthOnly);
  EXPECT_TRUE(HoldsBrushAt(28, 28, 28, 28));
  EXPECT_TRUE(HoldsBrushAt(44, 28, 44, 28));
  Paint({}, ClearMode::SolidColor);
  EXPECT_EQ(canvas->GetPixel(28, 28), Color32{});
}

TEST_F(CanvasFixture, OtherLayersAreNotDrawnIntoTheCanvas) {
  FrameDrawList frame;
  frame.cameras.push_back(camera);
  frame.meshes.push_back({&quad, &brush, Mat4(1), {0}});
  renderer->Render(frame);
  EXPECT_EQ(canvas->GetPixel(32, 32), Color32{});
}

// With HAS_MASK the stamp keeps only the mask's red part, the mask being
// read where "_Canvas_ST" places the stamp in canvas texture space.
TEST_F(CanvasFixture, MaskedBrushPaintsOnlyWhereTheMaskAllows) {
  auto mask = std::make_shared<Texture>(kCanvas, kCanvas);
  for (int y = 0; y < kCanvas; ++y)
    for (int x = 0; x < kCanvas; ++x) mask->SetPixel(x, y, {uint8_t(x < 32 ? 255 : 0), 0, 0, 255});
  mask->filter = FilterMode::Point;
  brush.SetTexture("_MainTex", nullptr);  // plain white brush
  brush.SetTexture("_MaskTex", mask);
  brush.EnableKeyword("HAS_MASK");
  // The stamp covers canvas pixels 28 … 35: uv 28/64 … 36/64.
  const float s = float(kBrush) / kCanvas;
  brush.SetVector("_Canvas_ST", {s, s, 28.f / kCanvas, 28.f / kCanvas});
  Paint({{0, 0}}, ClearMode::SolidColor);
  for (int x = 28; x < 36; ++x)
    EXPECT_EQ(canvas->GetPixel(x, 30), (x < 32 ? Color32{255, 255, 255, 255} : Color32{})) << x;

  brush.DisableKeyword("HAS_MASK");
  Paint({{0, 0}}, ClearMode::SolidColor);
  EXPECT_EQ(canvas->GetPixel(34, 30), (Color32{255, 255, 255, 255}));
}

// A material copy taken at submission keeps the values of that moment, so
// stamps of one frame can each have their own "_Color".
TEST_F(CanvasFixture, MaterialCopiesKeepPerStampValues) {
  brush.SetTexture("_MainTex", nullptr);
  FrameDrawList frame;
  camera.clear = ClearMode::SolidColor;
  frame.cameras.push_back(camera);
  brush.SetColor("_Color", {1, 0, 0, 1});
  frame.AddMeshWithMaterialCopy(quad, brush, glm::translate(Mat4(1), Vec3(-2, 0, 0)), {kBrushLayer});
  brush.SetColor("_Color", {0, 0, 1, 1});
  frame.AddMeshWithMaterialCopy(quad, brush, glm::translate(Mat4(1), Vec3(2, 0, 0)), {kBrushLayer});
  renderer->Render(frame);
  EXPECT_EQ(canvas->GetPixel(16, 32), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(canvas->GetPixel(48, 32), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine
