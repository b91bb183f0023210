#pragma once
// One Catmull–Rom segment between P1 and P2 of four control points, in the
// Barry–Goldman formulation with knots t0 = 0, t(i+1) = t(i) + |P(i+1) − P(i)|^α
// (α = 0 uniform, 0.5 centripetal, 1 chordal), stored as the cubic
// position(x) = a x³ + b x² + c x + d over the knot parameter x ∈ [t1, t2].
#include <array>

#include "engine/core/math.h"

struct CatmullRomSegment {
  engine::Vec2 a{0}, b{0}, c{0}, d{0};
  std::array<float, 4> t{};  // the knots

  // The segment through p1 and p2, shaped by p0 and p3, with knot exponent `alpha`.
  static CatmullRomSegment FromPoints(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float alpha);

  engine::Vec2 Position(float x) const { return ((a * x + b) * x + c) * x + d; }
  engine::Vec2 Velocity(float x) const { return (3.0f * a * x + 2.0f * b) * x + c; }
};
