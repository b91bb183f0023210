// The parking canvas: ground points to canvas pixels, dense path stamping,
// the path colour, and its clearing.
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "games/paint/ParkingCanvas.h"

namespace {

using namespace paint_test;

// A 160 x 160 canvas and an 8 x 8 brush: canvasSize 20, one canvas-camera
// unit 8 pixels, so the canvas covers the ground square of side 12.
class ParkingCanvasTest : public ::testing::Test {
 protected:
  ParkingCanvasTest() {
    camera = scene.CanvasCamera(160, 160);
    parts.canvasCamera = camera;
    parts.brushObject = scene.BrushTemplate(MakeTexture(8, 8, [](int, int) { return true; }));
    display = scene.Surface("Unlit/Texture");
    parts.drawCanvasRenderer = display;
  }
  int Painted(const std::function<bool(int, int, engine::Color32)>& where) const {
    return CountPixels(*camera->targetTexture,
                       [&](int x, int y, engine::Color32 c) { return c.a > 0 && where(x, y, c); });
  }

  CanvasScene scene;
  engine::Camera* camera;
  engine::MeshRenderer* display;
  Paint::ParkingCanvasParts parts;
};

TEST_F(ParkingCanvasTest, InitSizesTheViewFromTheBrush) {
  parts.brushSize = 1.5f;  // 12 x 12 pixel stamps
  Paint::ParkingCanvas canvas(parts);
  ASSERT_TRUE(canvas.IsValid());
  EXPECT_EQ(canvas.brushCol(), 12);
  EXPECT_EQ(canvas.brushRow(), 12);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 160.0f / 12 / 2);
  EXPECT_EQ(display->material()->GetTexture("_MainTex").get(), camera->targetTexture.get());
}

TEST_F(ParkingCanvasTest, AGroundPointIsStampedHalfATurnRound) {
  struct Case {
    engine::Vec3 ground;
    int x0, y0;  // lower-left pixel of the stamp
  };
  // Canvas point (-x, -z) * 5 / 3 units of 8 pixels from the centre (80, 80).
  for (const Case c :
       {Case{{0, 0, 0}, 76, 76}, Case{{3, 5, 0}, 36, 76}, Case{{0, 0.2f, -1.5f}, 76, 96}, Case{{-6, 0, 6}, 156, -4}}) {
    Paint::ParkingCanvas canvas(parts);
    canvas.BeginGame();
    canvas.Draw(c.ground, c.ground);
    const int inside =
        Painted([&](int x, int y, engine::Color32) { return x >= c.x0 && x < c.x0 + 8 && y >= c.y0 && y < c.y0 + 8; });
    const int total = Painted([](int, int, engine::Color32) { return true; });
    EXPECT_GT(total, 0);
    EXPECT_EQ(inside, total) << c.ground.x << "," << c.ground.z;
  }
}

TEST_F(ParkingCanvasTest, APathIsAnUnbrokenBandInItsCarsColour) {
  Paint::ParkingCanvas canvas(parts);
  canvas.BeginGame();
  canvas.SetPathColor({1, 0, 0, 1});
  canvas.Draw({-3, 0, 0}, {3, 0, 0});  // 6 world units: 10 canvas units, 80 pixels
  const auto& t = *camera->targetTexture;
  for (int x = 36; x < 124; ++x) ASSERT_EQ(t.GetPixel(x, 80), (engine::Color32{255, 0, 0, 255})) << x;
  EXPECT_EQ(Painted([](int, int, engine::Color32) { return true; }), 88 * 8);
  // Another car's colour over it.
  canvas.SetPathColor({0, 0, 1, 1});
  canvas.Draw({0, 0, -1}, {0, 0, 1});
  EXPECT_EQ(t.GetPixel(80, 80), (engine::Color32{0, 0, 255, 255}));
}

TEST_F(ParkingCanvasTest, ClearImageEmptiesAndTheGamesEndClearsEveryFrame) {
  Paint::ParkingCanvas canvas(parts);
  canvas.BeginGame();
  EXPECT_EQ(camera->clearFlags, engine::ClearMode::DepthOnly);
  canvas.Draw({-1, 0, -1}, {1, 0, 1});
  scene.Engine().RunFrames(1);
  ASSERT_GT(Painted([](int, int, engine::Color32) { return true; }), 0);
  canvas.ClearImage();
  EXPECT_EQ(Painted([](int, int, engine::Color32) { return true; }), 0);
  // The same place again after the clear is painted again.
  canvas.Draw({1, 0, 1}, {1, 0, 1});
  EXPECT_EQ(Painted([](int, int, engine::Color32) { return true; }), 64);
  canvas.EndGame();
  EXPECT_EQ(camera->clearFlags, engine::ClearMode::SolidColor);
  EXPECT_EQ(Painted([](int, int, engine::Color32) { return true; }), 0);
}

}  // namespace
