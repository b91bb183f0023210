// A ball dropped on a drawn line bounces to e² of its drop height, whichever
// way the line was drawn and from whichever side the ball comes: edge
// colliders are solid on both sides.
#include <memory>

#include "physics2d_fixture.h"

using namespace engine;

namespace {

struct BounceCase {
  const char* name;
  bool drawnRightToLeft;
  float gravitySign;  // -1: falls down onto the line; +1: "falls" up into it from below
};

class BounceTest2D : public Physics2DTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceTest2D, BallBouncesToRestitutionSquaredTimesDropHeight) {
  const BounceCase& c = GetParam();
  constexpr float kDrop = 2.0f, kRadius = 0.25f, kBounciness = 0.8f;
  Physics2D::SetGravity({0, 10 * c.gravitySign});
  std::vector<Vec2> points{{-3, 0}, {-1, 0.0f}, {1, 0.0f}, {3, 0}};
  if (c.drawnRightToLeft) std::reverse(points.begin(), points.end());
  auto bouncy = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.4f, kBounciness});
  Line("Line", points)->GetComponent<EdgeCollider2D>()->sharedMaterial = bouncy;
  const float side = -c.gravitySign;  // the ball starts on the side away from gravity
  // The ball keeps the default material: the bouncier of the two counts.
  GameObject* ball = Ball("Ball", {0.3f, side * (kDrop + kRadius)}, kRadius);
  Rigidbody2D* rb = ball->GetComponent<Rigidbody2D>();
  rb->angularDrag = 0;

  // Fall, bounce, and follow the ball to the top of its first bounce.
  bool bounced = false;
  float apex = 0;
  for (int frame = 0; frame < 200; ++frame) {
    engine_.Frame();
    const float height = side * rb->position().y - kRadius;  // gap between ball and line
    ASSERT_GT(height, -kRadius) << "the ball went through the line at frame " << frame;
    const float away = side * rb->velocity().y;
    if (!bounced && away > 0) bounced = true;
    if (bounced && away < 0) break;
    if (bounced) apex = std::max(apex, height);
  }
  ASSERT_TRUE(bounced);
  // Contact is found within a 0.02 s step of the true impact, which the
  // solver's restitution sees as a few percent more speed.
  EXPECT_NEAR(apex, kBounciness * kBounciness * kDrop, 0.08f);
}

INSTANTIATE_TEST_SUITE_P(BothSidesBothDirections, BounceTest2D,
                         ::testing::Values(BounceCase{"FromAboveLeftToRight", false, -1},
                                           BounceCase{"FromAboveRightToLeft", true, -1},
                                           BounceCase{"FromBelowLeftToRight", false, 1},
                                           BounceCase{"FromBelowRightToLeft", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
