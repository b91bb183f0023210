#include "input/Geometry.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Lumetta::Utils {

namespace {

// A unit vector perpendicular to the unit vector `n`, built from the two
// largest components of `n` so that it never degenerates.
glm::vec3 AnyPerpendicular(const glm::vec3& n) {
  if (std::abs(n.z) > 0.70710678f) {
    const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
    return {0.0f, -n.z * k, n.y * k};
  }
  const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
  return {-n.y * k, n.x * k, 0.0f};
}

}  // namespace

std::vector<glm::vec2> ConvertToVector2Array(std::span<const glm::vec3> points) {
  std::vector<glm::vec2> result;
  result.reserve(points.size());
  for (const glm::vec3& p : points) result.emplace_back(p.x, p.y);
  return result;
}

float ClampAngle(float eulerAngles) {
  const int turns = static_cast<int>(std::ceil(eulerAngles / 360.0f));
  float angle = eulerAngles - static_cast<float>(turns) * 360.0f;
  if (angle < 0.0f) angle += 360.0f;
  return angle;
}

std::vector<glm::vec3> GetCirclePoints(const glm::vec3& center, const glm::vec3& up, float radius) {
  const glm::vec3 axis = up == glm::vec3(0.0f) ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::normalize(up);
  // The circle's two in-plane axes: `side` is the direction halfway between
  // up and -up on the great circle, `first` completes the right-handed frame
  // and is where the outline starts.
  const glm::vec3 side = AnyPerpendicular(axis);
  const glm::vec3 first = glm::normalize(glm::cross(axis, side));
  std::vector<glm::vec3> points;
  points.reserve(CIRCLE_POINT_COUNT);
  points.push_back(center + first * radius);
  for (int k = 1; k < CIRCLE_POINT_COUNT; ++k) {
    const float theta = glm::radians(4.0f * static_cast<float>(k));
    points.push_back(center + first * (radius * std::cos(theta)) + side * (radius * std::sin(theta)));
  }
  return points;
}

glm::vec3 getMiddlePoint(const glm::vec3& v1, const glm::vec3& v2) {
  return {(v1.x + v2.x) * 0.5f, (v1.y + v2.y) * 0.5f, (v1.z + v2.z) * 0.5f};
}

glm::vec3 getMiddlePointWithLengh(const glm::vec3& v1, const glm::vec3& v2, float lenght) {
  assert(lenght >= 0.0f);
  glm::vec3 middle = getMiddlePoint(v1, v2);
  while (glm::distance(v1, middle) > lenght) {
    const glm::vec3 closer = getMiddlePoint(v1, middle);
    // Next to v1 the halving can round back onto the same float; stop there
    // instead of looping for ever (only reachable with a length near 0).
    if (closer == middle) break;
    middle = closer;
  }
  return middle;
}

int Orientation(const glm::vec3& p, const glm::vec3& q, const glm::vec3& r) {
  const float turn = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
  if (turn == 0.0f) return COLLINEAR;
  return turn > 0.0f ? CLOCKWISE : COUNTER_CLOCKWISE;
}

bool OnSegment(const glm::vec3& p, const glm::vec3& q, const glm::vec3& r) {
  return q.x >= std::min(p.x, r.x) && q.x <= std::max(p.x, r.x) && q.y >= std::min(p.y, r.y) &&
         q.y <= std::max(p.y, r.y);
}

bool IsIntersect2D(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2) {
  const int o1 = Orientation(p1, q1, p2);
  const int o2 = Orientation(p1, q1, q2);
  const int o3 = Orientation(p2, q2, p1);
  const int o4 = Orientation(p2, q2, q1);
  if (o1 != o2 && o3 != o4) return true;
  // Collinear cases: an end point of one segment on the other segment.
  return (o1 == COLLINEAR && OnSegment(p1, p2, q1)) || (o2 == COLLINEAR && OnSegment(p1, q2, q1)) ||
         (o3 == COLLINEAR && OnSegment(p2, p1, q2)) || (o4 == COLLINEAR && OnSegment(p2, q1, q2));
}

}  // namespace Lumetta::Utils
