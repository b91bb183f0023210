// Frame preparation of 3D scenes and HUDs: blended items are drawn back to
// front within their queue; a radial image fill is the part of the image a
// clock hand sweeps.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_prep.h"
#include "engine/render/shader_registry.h"

namespace engine {
namespace {

Mat4 At(Vec3 p) { return glm::translate(Mat4(1), p); }

// The z of each mesh batch of the one camera pass, in drawing order.
std::vector<float> DrawnDepths(const FrameDrawList& frame) {
  PreparedFrame prepared;
  PrepareFrame(frame, {720, 1280}, prepared);
  std::vector<float> out;
  for (const Batch& b : prepared.passes.at(0).batches) out.push_back(b.model[3].z);
  return out;
}

TEST(TransparentSorting, BlendedMeshesDrawFarthestFirstWithinTheirQueue) {
  const Mesh quad = Mesh::Quad();
  Material glass(FindShader("Unlit/Texture"));
  glass.SetRenderQueue(kQueueTransparent);
  Material overlay(FindShader("Unlit/Texture"));
  overlay.SetRenderQueue(kQueueTransparent + 1);
  Material solid(FindShader("Unlit/Color"));

  FrameDrawList frame;
  CameraView camera;
  camera.projection = Projection::Perspective;
  camera.position = {0, 0, -10};
  frame.cameras.push_back(camera);
  // Submitted near to far, with an opaque pair and a later queue between.
  for (float z : {1.0f, 5.0f, 3.0f}) frame.meshes.push_back({&quad, &glass, At({0, 0, z}), {}});
  frame.meshes.push_back({&quad, &overlay, At({0, 0, 9}), {}});
  frame.meshes.push_back({&quad, &solid, At({0, 0, 2}), {}});
  frame.meshes.push_back({&quad, &solid, At({0, 0, 8}), {}});
  EXPECT_EQ(DrawnDepths(frame), (std::vector<float>{2, 8, 5, 3, 1, 9}))
      << "opaque in submission order, then the blended queue far to near, then the later queue";

  // Seen from the other side, the same meshes draw in the opposite order.
  frame.cameras[0].position = {0, 0, 20};
  frame.cameras[0].rotation = QuatFromEuler({0, 180, 0});
  EXPECT_EQ(DrawnDepths(frame), (std::vector<float>{2, 8, 1, 3, 5, 9}));
}

// Whether `p` lies inside any triangle of the UI pass.
bool Covered(const PreparedFrame& f, Vec2 p) {
  const auto& g = f.geometry;
  for (size_t i = 0; i + 2 < g.indices.size(); i += 3) {
    const Vec2 a(g.positions[g.indices[i]]), b(g.positions[g.indices[i + 1]]), c(g.positions[g.indices[i + 2]]);
    const auto side = [&](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
    const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    const bool hasNeg = d1 < 0 || d2 < 0 || d3<0, hasPos = d1> 0 || d2 > 0 || d3 > 0;
    if (!(hasNeg && hasPos)) return true;
  }
  return false;
}

TEST(RadialFill, OnlyTheSweptPartOfTheImageIsDrawn) {
  // A 200 × 100 image; eight probes between the compass points, at
  // 22.5° + k × 45° (k = 0 … 7, anticlockwise from the right), 40 % of the
  // way from the centre to the edge.
  struct Case {
    float amount, start;
    bool clockwise;
    const char* covered;  // one character per probe: 1 drawn, 0 not
  } cases[] = {
      {0.25f, 90, true, "11000000"},  // a quarter from the top, clockwise: the upper right
      {0.35f, 90, true, "11000001"},  // on past the right
      {0.5f, 90, false, "00111100"},  // half, anticlockwise from the top: the left side
      {0.6f, 0, true, "00011111"},    // from the right, clockwise, beyond the bottom and the left
      {1.0f, 90, true, "11111111"},  {0.0f, 90, true, "00000000"},
  };
  const Vec2 centre(100, 50), half(100, 50);
  for (const Case& c : cases) {
    FrameDrawList frame;
    UiQuad quad;
    quad.rect = {0, 0, 200, 100};
    quad.radial = UiQuad::Radial{c.amount, c.start, c.clockwise};
    frame.ui.push_back(quad);
    PreparedFrame prepared;
    PrepareFrame(frame, {720, 1280}, prepared);
    std::string got;
    for (int k = 0; k < 8; ++k) {
      const float a = glm::radians(22.5f + 45.0f * k);
      got += Covered(prepared, centre + 0.4f * half * Vec2(std::cos(a), std::sin(a))) ? '1' : '0';
    }
    EXPECT_EQ(got, c.covered) << c.amount << " from " << c.start << (c.clockwise ? " clockwise" : " anticlockwise");
  }
}

TEST(RadialFill, TextureCoordinatesFollowTheRectangle) {
  FrameDrawList frame;
  UiQuad quad;
  quad.rect = {10, 20, 100, 50};
  quad.uvRect = {0.5f, 0, 0.5f, 1};
  quad.radial = UiQuad::Radial{1, 90, true};
  frame.ui.push_back(quad);
  PreparedFrame prepared;
  PrepareFrame(frame, {720, 1280}, prepared);
  const auto& g = prepared.geometry;
  ASSERT_FALSE(g.positions.empty());
  for (size_t i = 0; i < g.positions.size(); ++i) {
    EXPECT_NEAR(g.uvs[i].x, 0.5f + 0.5f * (g.positions[i].x - 10) / 100, 1e-5f);
    EXPECT_NEAR(g.uvs[i].y, (g.positions[i].y - 20) / 50, 1e-5f);
  }
}

}  // namespace
}  // namespace engine
