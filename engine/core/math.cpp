/*
 * Builds the rotation, angle and colour helpers on GLM.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quat QuatFromEuler(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;  // Z applied first, then X, then Y
}

static float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
  if (d < 0) d += 360.0f;
  // Adding 360 to a tiny negative such as -0.00001 rounds to 360 itself, so values this close to a
  // full turn become 0.
  if (d >= 359.9999f) d = 0;
  return d;
}

Vec3 EulerFromQuat(const Quat& q) {
  // Matrix of qy * qx * qz; solve for the three angles.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // GLM indexes the column first. In this product the entry equals -sin(x), so sx is the sine of
  // the X angle.
  const float sx = -m[2][1];  // row 1, column 2
  Vec3 r;
  if (std::fabs(sx) < 0.99999f) {
    r.x = std::asin(sx);
    // Both entries carry the same positive factor cos(x), which cancels in atan2 and leaves Y.
    r.y = std::atan2(m[2][0], m[2][2]);
    r.z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: put the whole turn on Y
    r.x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    r.y = std::atan2(-m[0][2], m[0][0]);
    r.z = 0;
  }
  const Vec3 d = glm::degrees(r);
  return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}

Quat QuatAngleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat QuatLookRotation(const Vec3& forward, const Vec3& up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return Quat(1, 0, 0, 0);
  const Vec3 f = forward / len;
  // up x forward gives right: (0,1,0) x (0,0,1) = (1,0,0).
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(1, 0, 0), f);
  r = glm::normalize(r);
  // Up is rebuilt perpendicular to the other two, so the caller's `up` may lean towards forward.
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

Quat QuatLerp(const Quat& a, const Quat& b, float t) {
  const Quat end = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(
      Quat(a.w + (end.w - a.w) * t, a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t));
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la == 0 || lb == 0) return 0;
  // Rounding can push the dot product of parallel unit vectors just past 1, where acos would
  // return NaN.
  return glm::degrees(std::acos(glm::clamp(glm::dot(a / la, b / lb), -1.0f, 1.0f)));
}

}  // namespace engine
