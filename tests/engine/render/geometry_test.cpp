// Polyline strips and baking, camera conversions, and frame preparation
// (which cameras see what, in which order, in how many batches).
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera_math.h"
#include "engine/render/polyline.h"
#include "engine/render/render_prep.h"
#include "engine/render/shader_registry.h"

namespace engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(PolylineTest, StripFollowsTheLineWithWidthColourAndUvAlongIt) {
  PolylineDraw line;
  line.positions = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
  line.startWidth = 0.2f;
  line.endWidth = 0.6f;
  line.startColor = {1, 0, 0, 1};
  line.endColor = {0, 0, 1, 1};
  GeometryBuffer strip;
  AppendPolylineStrip(line, strip);
  ASSERT_EQ(strip.VertexCount(), 6u);
  EXPECT_EQ(strip.indices.size(), 12u);
  // Looking along +Z, the left of a line running +X is +Y.
  ExpectNear(strip.positions[0], {0, 0.1f, 0});
  ExpectNear(strip.positions[1], {0, -0.1f, 0});
  ExpectNear(strip.positions[2], {2, 0.2f, 0});
  ExpectNear(strip.positions[5], {4, -0.3f, 0});
  EXPECT_EQ(strip.uvs[2], Vec2(0.5f, 0));
  EXPECT_EQ(strip.uvs[5], Vec2(1, 1));
  EXPECT_EQ(strip.colors[2], Vec4(0.5f, 0, 0.5f, 1));
}

TEST(PolylineTest, RightAngleJointIsMitred) {
  PolylineDraw line;
  line.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  line.startWidth = line.endWidth = 0.2f;
  GeometryBuffer strip;
  AppendPolylineStrip(line, strip);
  // The joint's outer and inner corners sit on the diagonal, √2 · 0.1 out.
  ExpectNear(strip.positions[2], {0.9f, 0.1f, 0});
  ExpectNear(strip.positions[3], {1.1f, -0.1f, 0});
}

TEST(PolylineTest, LoopClosesAndDuplicatesAreSkipped) {
  PolylineDraw line;
  line.positions = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  line.loop = true;
  GeometryBuffer strip;
  AppendPolylineStrip(line, strip);
  // Four distinct points plus the closing point: five pairs, four pieces.
  ASSERT_EQ(strip.VertexCount(), 10u);
  EXPECT_EQ(strip.indices.size(), 24u);
  ExpectNear(strip.positions[8], strip.positions[0]);  // the ring closes on itself
  EXPECT_EQ(strip.uvs[8].x, 1.f);

  PolylineDraw dot;
  dot.positions = {{1, 1, 0}, {1, 1, 0}};
  GeometryBuffer none;
  AppendPolylineStrip(dot, none);
  EXPECT_EQ(none.VertexCount(), 0u);
}

TEST(PolylineTest, BakedMeshHasTheStripWithoutTheTransform) {
  PolylineDraw line;
  line.positions = {{0, 0, 0}, {1, 0, 0}};
  line.model = glm::translate(Mat4(1), Vec3(100, 0, 0));
  Mesh mesh;
  BakePolylineMesh(line, mesh);
  ASSERT_EQ(mesh.VertexCount(), 4u);
  EXPECT_EQ(mesh.Triangles().size(), 6u);
  EXPECT_EQ(mesh.Normals().size(), 4u);
  ExpectNear(mesh.GetBounds().center, {0.5f, 0, 0});
}

struct CameraCase {
  const char* name;
  CameraView camera;
};

class CameraMathTest : public testing::TestWithParam<CameraCase> {};

TEST_P(CameraMathTest, ScreenAndWorldConversionsAreInverse) {
  const CameraView& camera = GetParam().camera;
  const Vec2 screen(720, 1280);
  for (const Vec3 world : {Vec3(0, 0, 0), Vec3(1.5f, -2, 0), Vec3(-3, 4, 2)}) {
    const Vec3 s = WorldToScreenPoint(camera, screen, world);
    ExpectNear(ScreenToWorldPoint(camera, screen, s), world, 1e-3f);
  }
  const Ray ray = ScreenPointToRay(camera, screen, {100, 200});
  const Vec3 hit = ray.origin + ray.direction * 7.f;
  const Vec3 back = WorldToScreenPoint(camera, screen, hit);
  EXPECT_NEAR(back.x, 100, 1e-2f);
  EXPECT_NEAR(back.y, 200, 1e-2f);
}

CameraView Perspective() {
  CameraView c;
  c.projection = Projection::Perspective;
  c.fieldOfView = 50;
  c.position = {1, 2, -12};
  c.rotation = glm::angleAxis(glm::radians(10.f), Vec3(1, 0, 0));
  return c;
}

CameraView Viewported() {
  CameraView c;
  c.viewport = {0.25f, 0.5f, 0.5f, 0.5f};
  return c;
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraMathTest,
                         testing::Values(CameraCase{"orthographic", CameraView{}},
                                         CameraCase{"perspective", Perspective()},
                                         CameraCase{"viewport", Viewported()}),
                         [](const auto& info) { return info.param.name; });

// An orthographic camera of half height 5 at the origin, on a 720 × 1280
// screen: y ±5 are the top and bottom edges, x spans ±5 · 720 / 1280.
TEST(CameraMathTest, OrthographicMapsItsHalfHeightToTheScreenEdges) {
  const CameraView camera;
  const Vec2 screen(720, 1280);
  ExpectNear(WorldToScreenPoint(camera, screen, {0, 0, 0}), {360, 640, 10});
  ExpectNear(WorldToScreenPoint(camera, screen, {0, 5, 0}), {360, 1280, 10});
  ExpectNear(WorldToScreenPoint(camera, screen, {-5 * 720.f / 1280, -5, 0}), {0, 0, 10});
}

class PrepareFrameTest : public testing::Test {
 protected:
  Texture a{4, 4}, b{4, 4};
  Material opaque{FindShader("Unlit/Color")};
  Mesh quad = Mesh::Quad();
  FrameDrawList frame;
  PreparedFrame prepared;

  SpriteDraw Sprite(const Texture& texture, int order, int layer = 0) {
    SpriteDraw s;
    s.texture = &texture;
    s.sort = {layer, 0, order};
    return s;
  }
};

TEST_F(PrepareFrameTest, TargetCamerasFirstThenByDepthThenUi) {
  CameraView screenLate, screenEarly, canvas;
  screenLate.depth = 5;
  screenEarly.depth = -1;
  canvas.depth = 9;
  canvas.target = std::make_shared<RenderTexture>(8, 8);
  frame.cameras = {screenLate, canvas, screenEarly};
  UiQuad button;
  button.rect = {0, 0, 10, 10};
  frame.ui.push_back(button);
  PrepareFrame(frame, {720, 1280}, prepared);
  ASSERT_EQ(prepared.passes.size(), 4u);
  EXPECT_EQ(prepared.passes[0].camera.target, canvas.target);
  EXPECT_EQ(prepared.passes[0].targetSize, Vec2(8, 8));
  EXPECT_EQ(prepared.passes[1].camera.depth, -1);
  EXPECT_EQ(prepared.passes[2].camera.depth, 5);
  EXPECT_EQ(prepared.passes[3].camera.clear, ClearMode::Nothing);
}

// Sprites sort by order in layer; neighbours with the same texture merge,
// so a, a, b, a makes three batches; a mesh in the geometry queue draws
// before all of them (queue 2000 < 3000).
TEST_F(PrepareFrameTest, SortsByQueueAndOrderAndMergesNeighbours) {
  frame.cameras.push_back(CameraView{});
  frame.sprites = {Sprite(a, 3), Sprite(b, 2), Sprite(a, 0), Sprite(a, 1), Sprite(a, 9, 4)};
  frame.meshes.push_back({&quad, &opaque, Mat4(1), {}});
  frame.cameras[0].cullingMask = ~(1u << 4);  // hides the last sprite
  PrepareFrame(frame, {720, 1280}, prepared);
  const auto& batches = prepared.passes[0].batches;
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_EQ(batches[0].mesh, &quad);
  EXPECT_EQ(batches[1].mainTexture, &a);
  EXPECT_EQ(batches[1].indexCount, 12u);  // orders 0 and 1
  EXPECT_EQ(batches[2].mainTexture, &b);
  EXPECT_EQ(batches[3].mainTexture, &a);
  EXPECT_EQ(batches[3].indexCount, 6u);
  EXPECT_EQ(prepared.geometry.VertexCount(), 16u);
}

// A camera looking straight down sees a line on the ground with its width
// across the ground, not standing up edge-on.
TEST_F(PrepareFrameTest, PolylinesFaceTheCameraThatDrawsThem) {
  CameraView topDown;
  topDown.rotation = glm::angleAxis(glm::radians(90.f), Vec3(1, 0, 0));  // +Z turns to −Y
  frame.cameras.push_back(topDown);
  PolylineDraw line;
  line.positions = {{0, 0, 0}, {2, 0, 0}};
  line.startWidth = line.endWidth = 0.4f;
  frame.polylines.push_back(line);
  PrepareFrame(frame, {720, 1280}, prepared);
  ASSERT_EQ(prepared.geometry.VertexCount(), 4u);
  ExpectNear(prepared.geometry.positions[0], {0, 0, 0.2f});
  ExpectNear(prepared.geometry.positions[1], {0, 0, -0.2f});
}

TEST_F(PrepareFrameTest, SpriteQuadHonoursSizePivotAndModel) {
  frame.cameras.push_back(CameraView{});
  SpriteDraw s = Sprite(a, 0);
  s.size = {2, 4};
  s.pivot = {0, 0};
  s.model = glm::translate(Mat4(1), Vec3(10, 20, 0));
  frame.sprites.push_back(s);
  PrepareFrame(frame, {720, 1280}, prepared);
  ASSERT_EQ(prepared.geometry.VertexCount(), 4u);
  EXPECT_EQ(prepared.geometry.positions[0], Vec3(10, 20, 0));
  EXPECT_EQ(prepared.geometry.positions[2], Vec3(12, 24, 0));
}

}  // namespace
}  // namespace engine
