// A thick drawn stroke on a dynamic body behaves like a solid: it falls,
// comes to rest on the ground (a box or a drawn edge line, which an
// edge-only stroke would pass through) at its own thickness, and a round
// stroke rolls down a slope (it has inertia).
#include <cmath>

#include "engine/physics2d/capsule_chain_collider2d.h"
#include "physics2d_fixture.h"

using namespace engine;

namespace {

constexpr float kRadius = 0.1f;

class CapsuleChainTest : public Physics2DTest {
 protected:
  // A dynamic body at the origin whose shape is the stroke through `points` (world units).
  Rigidbody2D* Stroke(std::vector<Vec2> points) {
    GameObject* go = Object("Stroke", {0, 0});
    auto* shape = go->AddComponent<CapsuleChainCollider2D>();
    shape->points = std::move(points);
    shape->radius = kRadius;
    return Body(go);
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 50); ++i) engine_.Frame();
  }
};

struct GroundCase {
  const char* name;
  bool edgeLine;  // the ground is a drawn edge line instead of a box
};

class RestOnGround : public CapsuleChainTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(RestOnGround, AFallingStrokeLandsAndRestsAtItsThickness) {
  if (GetParam().edgeLine) Line("Ground", {{-6, 0}, {6, 0}});
  else Box("Ground", {0, -0.5f}, {12, 1});
  // A shallow V drawn 2 above the ground.
  Rigidbody2D* stroke = Stroke({{-1, 2.4f}, {-0.5f, 2.1f}, {0, 2}, {0.5f, 2.1f}, {1, 2.4f}});
  Run(0.3f);
  EXPECT_LT(stroke->position().y, -0.2f) << "it falls";
  Run(3);
  EXPECT_LT(glm::length(stroke->velocity()), 0.05f) << "it rests";
  // Resting on the two ends or on the tip, the lowest point of the stroke
  // lies one radius above the ground (within Box2D's contact slop).
  float lowest = 1e9f;
  for (Vec2 p : {Vec2(-1, 2.4f), Vec2(0, 2), Vec2(1, 2.4f)}) {
    const Vec2 world = Vec2(stroke->transform().TransformPoint({p, 0}));
    lowest = std::min(lowest, world.y);
  }
  EXPECT_NEAR(lowest, kRadius, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Grounds, RestOnGround,
                         ::testing::Values(GroundCase{"Box", false}, GroundCase{"EdgeLine", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CapsuleChainTest, ARoundStrokeRollsDownASlope) {
  GameObject* slope = Box("Slope", {0, 0}, {20, 1});
  slope->transform().SetEulerAngles({0, 0, -15});
  std::vector<Vec2> circle;
  for (int i = 0; i <= 16; ++i) {
    const float a = 6.2831853f * i / 16;
    circle.push_back({-4 + 0.6f * std::cos(a), 2.5f + 0.6f * std::sin(a)});
  }
  Rigidbody2D* wheel = Stroke(circle);
  wheel->angularDrag = 0;
  Run(3);
  // A block with the same friction (0.4, above tan 15°) would stay put.
  EXPECT_GT(wheel->position().x, -1.5f) << "it went 2.5 or more down the slope, to the right";
  // Rolling to the right turns it clockwise: the angle falls.
  EXPECT_LT(wheel->angularVelocity(), -90) << "degrees per second";
}

}  // namespace
