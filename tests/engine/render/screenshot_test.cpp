// The GL back end offscreen (SDL_VIDEODRIVER=offscreen, EGL on Mesa): a
// small scene with sprites, a mesh, polylines, world text, UI quads and a
// paint canvas, compared with a committed image on RGB.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/shader_registry.h"
#include "engine/render/texture_io.h"
#include "engine/render/window.h"
#include "engine/setup/engine_systems.h"

namespace engine {
namespace {

const std::string kGolden = std::string(RENDER_GOLDEN_DIR) + "/screenshot_scene.png";

// The squares are 4 pixels wide: (0, 0) gives 0 and takes b, (4, 0) gives 1 and takes a. Point
// filtering keeps their edges hard when the texture is scaled or turned.
std::shared_ptr<Texture> Checker(int size, Color32 a, Color32 b) {
  auto t = std::make_shared<Texture>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) t->SetPixel(x, y, ((x / 4 + y / 4) % 2) ? a : b);
  t->filter = FilterMode::Point;
  return t;
}

// A unit cube with one normal per face, so the light shades each face flat.
Mesh LitBox() {
  std::vector<Vec3> vertices, normals;
  std::vector<uint32_t> triangles;
  // Each face gets its own four corners, so the box has 24 vertices and 36 indices. For axis 0 and
  // side +1, n is +x, u is +y and v is +z, and the corner (1, 1) lands at (0.5, 0.5, 0.5).
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.f, 1.f}) {
      Vec3 n(0), u(0), v(0);
      n[axis] = side;
      u[(axis + 1) % 3] = 1;
      v[(axis + 2) % 3] = 1;
      // Must be taken before the corners are pushed, because the six indices below count from this
      // face's first vertex.
      const uint32_t first = static_cast<uint32_t>(vertices.size());
      for (Vec2 c : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        vertices.push_back((n + u * c.x + v * c.y) * 0.5f);
        normals.push_back(n);
      }
      triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  Mesh box;
  box.SetVertices(vertices);
  box.SetNormals(normals);
  box.SetTriangles(triangles);
  return box;
}

// Everything the scene draws, kept alive while it is rendered.
struct Scene {
  // The frame stores plain pointers to the meshes, materials and textures held here. A Scene must
  // therefore stay where it was built: a copy's frame would still point into the original.
  std::shared_ptr<Texture> checker = Checker(16, {240, 200, 40, 255}, {40, 120, 220, 255});
  std::shared_ptr<Texture> glyphs = std::make_shared<Texture>(8, 8, TextureFormat::R8);
  std::shared_ptr<RenderTexture> canvas = std::make_shared<RenderTexture>(64, 64);
  Mesh quad = Mesh::Quad();
  Mesh triangle;
  Mesh box = LitBox();
  Material unlit{FindShader("Unlit/Color")};
  Material lit{FindShader("Lit/Simple")};
  Material brush{FindShader("Paint/Brush")};
  Material display{FindShader("Paint/Display")};
  Material fill{FindShader("UI/Image")};
  FrameDrawList frame;

  Scene() {
    // Only red carries data in an R8 texture. Pixels whose x + y is a multiple of 3 are empty,
    // which gives the glyphs diagonal stripes.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) glyphs->SetPixel(x, y, {uint8_t((x + y) % 3 ? 255 : 0), 0, 0, 255});
    triangle.SetVertices({{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}});
    triangle.SetColors({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    triangle.SetTriangles({0, 1, 2});
    unlit.SetColor("_Color", {0.9f, 0.3f, 0.5f, 1});
    lit.SetColor("_Color", {0.3f, 0.7f, 1, 1});
    brush.SetColor("_Color", {1, 1, 1, 1});
    // The display material reads the texture that the second camera paints, so that camera has to
    // be drawn before the main one. Frame preparation puts cameras with a target first, whatever
    // order they are pushed in.
    display.SetTexture("_MainTex", canvas);
    display.SetColor("_PaintColor", {0.1f, 0.8f, 0.3f, 1});
    fill.SetFloat("_FillAmount", 0.6f);
    // Method 2 fills clockwise from the top, so an amount of 0.6 covers about 216° of the image.
    fill.SetFloat("_FillMethod", 2);
    Build();
  }

  void Build() {
    CameraView main;
    main.orthographicSize = 8;
    main.background = {0.15f, 0.15f, 0.2f, 1};
    // Restricts the main camera to layer 0. The brush quads are on layer 8 and reach the screen
    // only through the canvas.
    main.cullingMask = 1u << 0;
    frame.cameras.push_back(main);
    // The canvas camera sees only layer 8 (the brush) and keeps its paint.
    CameraView paint;
    // Eight units over 64 pixels make 8 pixels per unit. The brush quads are centred 2.5 units out
    // and reach at most 3.1 units along either axis, so the whole ring fits in the canvas.
    paint.orthographicSize = 4;
    paint.target = canvas;
    paint.clear = ClearMode::SolidColor;
    // Paint/Display takes its opacity from the canvas alpha, so a transparent background leaves
    // the untouched parts of the canvas invisible on screen.
    paint.background = {0, 0, 0, 0};
    paint.cullingMask = 1u << 8;
    frame.cameras.push_back(paint);

    // The step is about π / 6, so twelve quads go once round the circle.
    for (int i = 0; i < 12; ++i) {
      const float a = i * 0.5236f;
      frame.meshes.push_back(
          {&quad,
           &brush,
           glm::scale(glm::translate(Mat4(1), Vec3(std::cos(a) * 2.5f, std::sin(a) * 2.5f, 0)), Vec3(1.2f)),
           {8}});
    }
    // At half height 8 the 180 × 320 screen is 9 units wide, from −4.5 to 4.5. This 4-unit square
    // covers x from −4.5 to −0.5 and touches the left edge.
    frame.meshes.push_back({&quad, &display, glm::scale(glm::translate(Mat4(1), Vec3(-2.5f, 3, 0)), Vec3(4)), {0}});
    frame.meshes.push_back({&triangle, &unlit, glm::translate(Mat4(1), Vec3(2.5f, 3, 0)), {0}});
    const Mat4 boxModel =
        glm::rotate(glm::rotate(glm::translate(Mat4(1), Vec3(0, 6, 0)), 0.6f, Vec3(0, 1, 0)), 0.5f, Vec3(1, 0, 0));
    frame.meshes.push_back({&box, &lit, glm::scale(boxModel, Vec3(1.6f)), {0}});
    // Opacity rises from 0.5 to 0.9 and the turn from 0 to 1.2 radians. Distinct sorting orders
    // fix the sequence in which these translucent sprites are blended.
    for (int i = 0; i < 5; ++i) {
      SpriteDraw s;
      s.texture = checker.get();
      s.size = {1.5f, 1.5f};
      s.color = {1, 1, 1, 0.5f + i * 0.1f};
      s.model = glm::rotate(glm::translate(Mat4(1), Vec3(-3.6f + i * 1.8f, -1, 0)), i * 0.3f, Vec3(0, 0, 1));
      s.sort.sortingOrder = i;
      frame.sprites.push_back(s);
    }
    PolylineDraw line;
    for (int i = 0; i <= 20; ++i) line.positions.push_back({-4 + i * 0.4f, -4 + std::sin(i * 0.6f), 0});
    line.startWidth = 0.1f;
    line.endWidth = 0.5f;
    line.startColor = {1, 1, 0, 1};
    line.endColor = {1, 0, 1, 1};
    frame.polylines.push_back(line);
    PolylineDraw ring;
    // The step is about π / 12, so the last of the 24 points stops one step short of the first,
    // and loop supplies the closing piece.
    for (int i = 0; i < 24; ++i) ring.positions.push_back({3 + std::cos(i * 0.2618f), -6 + std::sin(i * 0.2618f), 0});
    ring.loop = true;
    ring.startWidth = ring.endWidth = 0.15f;
    frame.polylines.push_back(ring);
    TextDraw text;
    text.atlas = glyphs.get();
    text.color = {1, 1, 1, 1};
    for (int i = 0; i < 4; ++i) text.glyphs.push_back({Rect{-4.f + i * 0.8f, -7, 0.7f, 0.9f}});
    frame.texts.push_back(text);

    // This quad names neither texture nor material, while the next one has both, so the two ways
    // of filling a UI quad are both drawn.
    frame.ui.push_back({Rect{10, 280, 60, 30}, {0, 0, 1, 1}, nullptr, nullptr, {0.2f, 0.6f, 1, 0.8f}, std::nullopt});
    frame.ui.push_back({Rect{110, 270, 50, 50}, {0, 0, 1, 1}, checker.get(), &fill, {1, 1, 1, 1}, std::nullopt});
    TextDraw label;
    label.atlas = glyphs.get();
    label.color = {1, 0.9f, 0.2f, 1};
    for (int i = 0; i < 5; ++i) label.glyphs.push_back({Rect{20.f + i * 12, 250, 10, 14}});
    frame.AddUiText(label);
  }
};

class ScreenshotTest : public testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already chosen in the environment. The variable has to be set
    // before the window is created, since SDL reads it when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    window_ =
        Window::Create({.title = "screenshot", .logicalWidth = 180, .logicalHeight = 320, .width = 180, .height = 320});
    if (!window_) {
      // Skipping in SetUp, like a failed assertion there, keeps the test body from running, so the
      // tests can use renderer_ without checking it.
      GTEST_SKIP() << "no GL 3.3 window";
    }
    renderer_ = CreateGlBackend(*window_);
    ASSERT_TRUE(renderer_);
  }
  // Declared before the renderer so that it is destroyed after it: the back end is created from
  // this window.
  std::unique_ptr<Window> window_;
  std::unique_ptr<RenderBackend> renderer_;
};

TEST_F(ScreenshotTest, SceneMatchesCommittedImageOnRgb) {
  Scene scene;
  renderer_->Render(scene.frame);
  Texture shot;
  ASSERT_TRUE(renderer_->ReadScreen(shot));
  ASSERT_EQ(shot.Width(), 180);
  ASSERT_EQ(shot.Height(), 320);
  // Regenerate with DG_UPDATE_GOLDEN=1 after a deliberate change, and look at it.
  if (std::getenv("DG_UPDATE_GOLDEN")) {
    // The test carries on after saving and compares the shot with the file just written, so an
    // updating run also checks that the PNG reads back.
    ASSERT_TRUE(SaveTexturePng(shot, kGolden));
  }

  const auto golden = LoadTexture(kGolden);
  ASSERT_TRUE(golden) << kGolden;
  ASSERT_EQ(golden->Width(), shot.Width());
  ASSERT_EQ(golden->Height(), shot.Height());
  // Rasterisers may differ by a rounding step, and at a few edge pixels.
  constexpr int kChannelTolerance = 3;
  int differing = 0;
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) {
      // The 8-bit channels are promoted to int before the subtraction, so negative differences
      // survive until std::abs. A pixel counts once however many channels are off, and alpha is
      // not compared.
      const Color32 a = shot.GetPixel(x, y), b = golden->GetPixel(x, y);
      if (std::abs(a.r - b.r) > kChannelTolerance || std::abs(a.g - b.g) > kChannelTolerance ||
          std::abs(a.b - b.b) > kChannelTolerance)
        ++differing;
    }
  // For 180 × 320 pixels the limit is 57600 / 500 = 115 pixels.
  EXPECT_LE(differing, shot.Width() * shot.Height() / 500) << "pixels differing beyond tolerance";
}

// Each built-in shader, with and without its keywords, compiles, links and
// draws on the GL back end without an error line.
TEST_F(ScreenshotTest, EveryBuiltInShaderDrawsWithoutErrors) {
  std::vector<std::string> errors;
  // The sink captures the local vector by reference, so it must be replaced before this test
  // returns. That happens right after rendering.
  SetLogSink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) errors.push_back(line);
  });
  Mesh quad = Mesh::Quad();
  // The frame keeps raw pointers to the materials. Holding each through a unique_ptr keeps its
  // address fixed when the vector grows.
  std::vector<std::unique_ptr<Material>> materials;
  FrameDrawList frame;
  frame.cameras.push_back(CameraView{});
  for (const std::string& name : ShaderNames()) {
    auto shader = FindShader(name);
    materials.push_back(std::make_unique<Material>(shader));
    frame.meshes.push_back({&quad, materials.back().get(), Mat4(1), {}});
    // Without keywords the second material would repeat the first. Otherwise the second draw has
    // all the shader's keywords on together, not each combination in turn.
    if (shader->keywords.empty()) continue;
    materials.push_back(std::make_unique<Material>(shader));
    for (const std::string& k : shader->keywords) materials.back()->EnableKeyword(k);
    frame.meshes.push_back({&quad, materials.back().get(), Mat4(1), {}});
  }
  renderer_->Render(frame);
  SetLogSink({});
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty vector.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A camera whose target is a GPU render texture draws into a framebuffer,
// and the pixels are read back into the texture's CPU copy.
TEST_F(ScreenshotTest, GpuTargetIsReadBackIntoItsTexture) {
  auto target = std::make_shared<RenderTexture>(16, 16, RenderPath::Gpu);
  Mesh quad = Mesh::Quad();
  Material red(FindShader("Unlit/Color"));
  red.SetColor("_Color", {1, 0, 0, 1});
  FrameDrawList frame;
  CameraView camera;
  camera.orthographicSize = 2;  // the unit quad covers the middle quarter
  camera.background = {0, 0, 1, 1};
  camera.target = target;
  frame.cameras.push_back(camera);
  frame.meshes.push_back({&quad, &red, Mat4(1), {}});
  // The version is noted before rendering, so a change shows that the texture's contents were
  // updated.
  const uint64_t before = target->Version();
  renderer_->Render(frame);
  EXPECT_NE(target->Version(), before);
  // Four units over 16 pixels make 4 pixels per unit, so the quad covers pixels 6 to 9 in each
  // direction. (8, 8) lies inside it and (1, 1) shows the background.
  EXPECT_EQ(target->GetPixel(8, 8), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(target->GetPixel(1, 1), (Color32{0, 0, 255, 255}));
}

// The render system in a window: a frame of the engine loop draws the
// cameras into the window, and the screen can be saved as a PNG.
TEST(RenderSystemWindowTest, FrameLoopRendersIntoTheWindowAndSavesAScreenshot) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  EngineWithSystems engine;
  RenderSystem& system = RenderSystem::Get();
  if (!system.OpenWindow({.title = "loop", .logicalWidth = 90, .logicalHeight = 160})) {
    GTEST_SKIP() << "no GL 3.3 window";
  }
  GameObject* go = GameObject::Create("Camera");
  Camera* camera = go->AddComponent<Camera>();
  camera->backgroundColor = {0, 1, 0, 1};
  // The window and camera must exist before this call, which draws the one frame that the
  // screenshot then reads.
  engine.Frame();
  const auto path = std::filesystem::temp_directory_path() / "render_system_screen.png";
  ASSERT_TRUE(SaveScreenshot(system.backend(), path.string()));
  const auto shot = LoadTexture(path.string());
  // Removed before the assertion, so a failed load leaves no file behind. The picture is already
  // in memory.
  std::filesystem::remove(path);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 90);
  // This is the middle of the 90 × 160 window. The test adds nothing but the camera, so its
  // background colour is expected there.
  EXPECT_EQ(shot->GetPixel(45, 80), (Color32{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine
