/*
 * Eases values towards a target, and wraps or bounces a running value. The float, Vec2 and Vec3
 * forms of SmoothDamp share one template that reads and rewrites the caller's velocity, so each
 * moving value needs a velocity of its own. PingPong is built on Repeat.
 */
#include "engine/core/damping.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/vector_float1.hpp>

namespace engine {
namespace {

// One step for any vector type: the offset is clamped by its length, and a
// step that would pass the target lands on it with the velocity that got it there.
template <class V>
V SmoothDampVector(const V& current, const V& target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  V change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float length = glm::length(change);
  // Limiting the offset limits the speed: maxSpeed 10 with smoothTime 0.5 leaves at most 5 units.
  // An infinite maxSpeed never triggers this.
  if (length > maxChange) change *= maxChange / length;
  const V movedTarget = current - change;
  const V temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  V output = movedTarget + (change + temp) * e;
  // Positive when the output lies beyond the target as seen from the start: going from 0 to 10, an
  // output of 11 gives 10 * 1, while 9 gives 10 * -1.
  if (glm::dot(target - current, output - target) > 0) {
    output = target;
    velocity = deltaTime > 0 ? (output - target) / deltaTime : V(0);
  }
  return output;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  glm::vec1 v(velocity);
  const glm::vec1 out = SmoothDampVector(glm::vec1(current), glm::vec1(target), v, smoothTime, deltaTime, maxSpeed);
  velocity = v.x;
  return out.x;
}

Vec2 SmoothDamp(const Vec2& current, const Vec2& target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  return SmoothDampVector(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  return SmoothDampVector(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

float Repeat(float t, float length) {
  if (length <= 0) return 0;
  // floor rounds down, so negative t wraps upwards: t = -1 with length 3 gives -1 + 3 = 2.
  const float r = t - std::floor(t / length) * length;
  return std::clamp(r, 0.0f, length);
}

float PingPong(float t, float length) {
  if (length <= 0) return 0;
  // With t = 5 and length 3, Repeat(5, 6) is 5 and the result is 3 - |5 - 3| = 1, on the way back
  // down.
  const float r = Repeat(t, 2 * length);
  return length - std::fabs(r - length);
}

}  // namespace engine
