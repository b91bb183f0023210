#pragma once
// Conversions between the engine's types and Box2D's. Internal to the module.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/math.h"

namespace engine {

class Collider2D;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 ToVec2(const b2Vec2& v) { return {v.x, v.y}; }

// The collider a fixture belongs to: every fixture of the world has one.
inline Collider2D& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// Angle in radians of the rotation's x axis in the x, y plane: a 2D body's angle.
inline float AngleAboutZ(const Quat& q) {
  const Vec3 x = q * Vec3(1, 0, 0);
  return std::atan2(x.y, x.x);
}

// A 2D affine map (mat3 with (0, 0, 1) as its last row) applied to a point.
inline Vec2 MapPoint(const glm::mat3& m, Vec2 p) { return Vec2(m * Vec3(p, 1)); }

// The largest length a unit vector gets under the map's linear part.
inline float MapScale(const glm::mat3& m) { return std::max(glm::length(Vec2(m[0])), glm::length(Vec2(m[1]))); }

}  // namespace engine
