#pragma once
// Vector, quaternion and colour types shared by the engine and the game.
// They are GLM's types; angles in degrees unless a name says radians.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // stored (x, y, z, w), built glm::quat(w, x, y, z)
using Mat4 = glm::mat4;

// An RGBA colour with components in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  Vec4 ToVec4() const { return {r, g, b, a}; }
  static Color Lerp(const Color& a, const Color& b, float t);
};

// Rotation from Euler angles in degrees, applied about Z, then X, then Y
// (the order scene files and game code use for "rotation": [x, y, z]).
Quat QuatFromEuler(const Vec3& degrees);
// The inverse of QuatFromEuler: angles in degrees, each in [0, 360).
Vec3 EulerFromQuat(const Quat& q);
// Rotation of `degrees` about `axis` (need not be normalised).
Quat QuatAngleAxis(float degrees, const Vec3& axis);
// Rotation that looks along `forward` (+Z) with `up` as near +Y as possible.
Quat QuatLookRotation(const Vec3& forward, const Vec3& up = {0, 1, 0});
// The component-wise linear blend of `a` and `b` at `t`, normalised (on the
// shorter way round when the two lie in opposite hemispheres).
Quat QuatLerp(const Quat& a, const Quat& b, float t);

// The unsigned angle between two directions in degrees, in [0, 180]; 0 when either is zero.
float AngleBetween(const Vec3& a, const Vec3& b);

// Rectangle with its minimum corner at (x, y).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
  bool Contains(const Vec2& p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

}  // namespace engine
