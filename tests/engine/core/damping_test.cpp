/*
 * Checks the SmoothDamp easing step on floats and vectors, and the periodic functions Repeat and
 * PingPong. The damping tests compare single steps with values worked out by hand, then follow one
 * motion over many frames with the same velocity variable passed to each call. A motion that
 * starts from rest begins with that variable at zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/damping.h"

namespace {

// With a zero velocity, one step is the closed form
// target + (current − target)(1 + x) e, x = 2 dt / smoothTime.
TEST(SmoothDamp, OneStepFromRestMatchesTheClosedForm) {
  struct Case {
    float current, target, smoothTime, dt;
  };
  for (const Case c : {Case{0, 10, 0.1f, 0.1f}, Case{5, -3, 0.3f, 1 / 60.0f}, Case{-2, 2, 1.0f, 0.02f}}) {
    const float x = 2 * c.dt / c.smoothTime;
    // The fraction stands in for exp(-x). For the first case x = 2, so e = 1 / (1 + 2 + 1.92 +
    // 1.88) = 1 / 6.8, and the result is 10 - 10 * 3 / 6.8, about 5.59.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float expected = c.target + (c.current - c.target) * (1 + x) * e;
    float velocity = 0;
    EXPECT_NEAR(engine::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.dt), expected, 1e-5f)
        << c.current << " -> " << c.target;
  }
  // A frame as long as the smoothing time leaves 3 / 6.8 of the offset.
  engine::Vec3 velocity{0};
  const engine::Vec3 out = engine::SmoothDamp(engine::Vec3{1, 0, 0}, engine::Vec3{0}, velocity, 0.5f, 0.5f);
  EXPECT_NEAR(out.x, 3 / 6.8f, 1e-5f);
}

TEST(SmoothDamp, PersistentVelocityConvergesWithoutPassingTheTarget) {
  engine::Vec2 position{0, 0};
  const engine::Vec2 target{4, 3};
  engine::Vec2 velocity{0};
  // The length of (4, 3), which is the distance at the start.
  float previousDistance = 5;
  for (int frame = 0; frame < 240; ++frame) {
    position = engine::SmoothDamp(position, target, velocity, 0.3f, 1 / 60.0f);
    const float distance = glm::length(target - position);
    EXPECT_LE(distance, previousDistance + 1e-5f) << "frame " << frame;
    // The motion starts at the origin, so this product turns negative once the position crosses
    // the target along its path.
    EXPECT_GE(glm::dot(target - position, target), -1e-4f) << "never past the target, frame " << frame;
    previousDistance = distance;
  }
  EXPECT_LT(previousDistance, 1e-3f);
}

TEST(SmoothDamp, SpeedLimitCapsTheStep) {
  float velocity = 0;
  const float out = engine::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 0.1f, 10.0f);
  // The offset is clamped to maxSpeed × smoothTime = 1 before the step.
  float unclamped = 0;
  // The same step with an offset of 1 from the outset and no limit passed; both runs should reach
  // 1 - 3 / 6.8, about 0.56.
  const float free = engine::SmoothDamp(0.0f, 1.0f, unclamped, 0.1f, 0.1f);
  EXPECT_NEAR(out, free, 1e-5f);
}

TEST(PeriodicHelpers, RepeatAndPingPong) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // PingPong runs back down on odd stretches: 2.5 over length 2 repeats to 0.5 and mirrors to 2 -
  // 0.5 = 1.5. Negative time wraps upward, so -0.5 repeats to 1.5.
  for (const Case c : {Case{0, 2, 0, 0}, Case{1.5f, 2, 1.5f, 1.5f}, Case{2.5f, 2, 0.5f, 1.5f}, Case{4, 2, 0, 0},
                       Case{-0.5f, 2, 1.5f, 0.5f}, Case{3, 1, 0, 1}}) {
    EXPECT_NEAR(engine::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
    EXPECT_NEAR(engine::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
  }
}

}  // namespace
