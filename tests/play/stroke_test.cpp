#include <gtest/gtest.h>

#include <cmath>

#include "input/MeshGenerator.h"
#include "input/StrokeCapture.h"

namespace {

// --- stroke capture of the gesture games ---

std::optional<std::string> Capture(int points, bool loaded, int* recognised) {
  StrokeCapture capture;
  capture.isGestureDataLoaded = loaded;
  capture.Down({0, 0});
  for (int i = 1; i < points; ++i) capture.Drag({static_cast<float>(i), 0});
  return capture.Up([recognised](const std::vector<engine::Vec2>&) {
    ++*recognised;
    return std::optional<std::string>("zigzag");
  });
}

TEST(StrokeCapture, OnlyStrokesOfMoreThanTenPointsAreRecognised) {
  struct Case {
    int points;
    bool loaded;
    const char* gesture;
  };
  for (const Case& c : {Case{1, true, ""}, Case{10, true, ""}, Case{11, true, "ZIGZAG"}, Case{11, false, ""}}) {
    int recognised = 0;
    const std::optional<std::string> gesture = Capture(c.points, c.loaded, &recognised);
    ASSERT_TRUE(gesture) << c.points << " points: the game is told even for an empty name";
    EXPECT_EQ(*gesture, c.gesture) << c.points << " points, loaded " << c.loaded;
    EXPECT_EQ(recognised, std::string(c.gesture).empty() ? 0 : 1);
  }
}

TEST(StrokeCapture, EventsOutsideAStrokeAreIgnored) {
  StrokeCapture capture;
  EXPECT_FALSE(capture.Drag({1, 1}));
  EXPECT_FALSE(capture.Up(nullptr));
  capture.Down({0, 0});
  capture.Drag({1, 1});
  capture.Up(nullptr);
  EXPECT_FALSE(capture.Drag({2, 2})) << "after the up";
  capture.Down({5, 5});
  EXPECT_EQ(capture.points, std::vector<engine::Vec2>{engine::Vec2(5, 5)}) << "a new down discards the old points";
}

// --- the tube mesh ---

constexpr float kEdge = 0.075f / 1.41421356f;  // corner offset along each axis for length 0.15

TEST(MeshGenerator, TwoPointsGiveANearSideFacingTheCamera) {
  std::shared_ptr<engine::Mesh> mesh;
  MeshGenerator::Generate3DLine({{0, 0, 0}, {1, 0, 0}}, mesh, 0.15f);
  ASSERT_TRUE(mesh);
  ASSERT_EQ(mesh->VertexCount(), 12u);
  ASSERT_EQ(mesh->Triangles().size(), 18u);
  // Near side: vertices 4..7, all at z = −0.053, y = ±0.053, x = 0 or 1, normal −z.
  for (int i = 4; i < 8; ++i) {
    const engine::Vec3 v = mesh->Vertices()[i];
    EXPECT_NEAR(v.z, -kEdge, 1e-4f);
    EXPECT_NEAR(std::abs(v.y), kEdge, 1e-4f);
    EXPECT_TRUE(std::abs(v.x) < 1e-5f || std::abs(v.x - 1) < 1e-5f);
    EXPECT_EQ(mesh->Normals()[i], engine::Vec3(0, 0, -1));
  }
  EXPECT_EQ(mesh->Normals()[0], engine::Vec3(0, 1, 0));
  EXPECT_EQ(mesh->Normals()[8], engine::Vec3(0, -1, 0));
  // Its triangles wind like the engine's quad, which faces the camera at −z
  // (clockwise as seen from there: the cross product points at the camera).
  const auto tri = mesh->Triangles();
  const engine::Vec3 a = mesh->Vertices()[tri[6]], b = mesh->Vertices()[tri[7]], c = mesh->Vertices()[tri[8]];
  EXPECT_LT(glm::cross(b - a, c - a).z, 0) << "a front face for the camera at −z";
}

TEST(MeshGenerator, RingsMeetAtJointsAndArePerpendicularToTheOutgoingSegment) {
  std::shared_ptr<engine::Mesh> mesh;
  const std::vector<engine::Vec3> turn{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  MeshGenerator::Generate3DLine(turn, mesh, 0.15f);
  ASSERT_EQ(mesh->VertexCount(), 24u);
  const auto v = mesh->Vertices();
  // First segment's end ring (b+1, b+2, b+6) equals the second's start ring (b+0, b+3, b+7).
  EXPECT_EQ(v[1], v[12 + 0]);
  EXPECT_EQ(v[2], v[12 + 3]);
  EXPECT_EQ(v[6], v[12 + 7]);
  // The ring at the turn (1, 0) lies across the second segment (direction +y): its corners share y = 0.
  for (int i : {1, 2, 6, 10}) EXPECT_NEAR(v[i].y, 0, 1e-5f) << "vertex " << i;
  // The last ring is perpendicular to the last segment too.
  for (int i : {12 + 1, 12 + 2, 12 + 6, 12 + 10}) EXPECT_NEAR(v[i].y, 1, 1e-5f) << "vertex " << i;
}

TEST(MeshGenerator, ReusesTheCallersMesh) {
  std::shared_ptr<engine::Mesh> mesh;
  MeshGenerator::Generate3DLine({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, mesh, 0.15f);
  engine::Mesh* first = mesh.get();
  MeshGenerator::Generate3DLine({{0, 0, 0}, {1, 0, 0}}, mesh, 0.15f);
  EXPECT_EQ(mesh.get(), first);
  EXPECT_EQ(mesh->VertexCount(), 12u);
  MeshGenerator::Generate3DLine({{0, 0, 0}}, mesh, 0.15f);
  EXPECT_EQ(mesh->Triangles().size(), 0u) << "one point: nothing to draw";
}

}  // namespace
