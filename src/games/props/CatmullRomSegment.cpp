#include "games/props/CatmullRomSegment.h"

#include <cmath>

namespace {

// A cubic in x with 2D coefficients, k[i] multiplying x^i.
struct Cubic {
  std::array<engine::Vec2, 4> k{engine::Vec2(0), engine::Vec2(0), engine::Vec2(0), engine::Vec2(0)};

  static Cubic Constant(engine::Vec2 p) {
    Cubic c;
    c.k[0] = p;
    return c;
  }
  Cubic operator+(const Cubic& o) const {
    Cubic r;
    for (int i = 0; i < 4; ++i) r.k[i] = k[i] + o.k[i];
    return r;
  }
  // This cubic times (s0 + s1 x); the x³ term of a cubic is never shifted out
  // because the pyramid multiplies three linear weights at most.
  Cubic Times(float s0, float s1) const {
    Cubic r;
    for (int i = 0; i < 4; ++i) r.k[i] = k[i] * s0 + (i > 0 ? k[i - 1] * s1 : engine::Vec2(0));
    return r;
  }
};

// The blend from `p` at x = ta to `q` at x = tb, linear in x:
// p (tb − x) / (tb − ta) + q (x − ta) / (tb − ta).
Cubic Blend(const Cubic& p, const Cubic& q, float ta, float tb) {
  const float span = tb - ta;
  return p.Times(tb / span, -1 / span) + q.Times(-ta / span, 1 / span);
}

// Coincident control points would give two equal knots and a division by
// zero; they are kept this far apart instead.
constexpr float kMinKnotStep = 1e-4f;

}  // namespace

CatmullRomSegment CatmullRomSegment::FromPoints(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3,
                                                float alpha) {
  CatmullRomSegment s;
  const std::array<engine::Vec2, 4> p{p0, p1, p2, p3};
  s.t[0] = 0;
  for (int i = 0; i < 3; ++i)
    s.t[i + 1] = s.t[i] + std::max(kMinKnotStep, std::pow(glm::distance(p[i], p[i + 1]), alpha));
  const auto& t = s.t;
  const Cubic a1 = Blend(Cubic::Constant(p0), Cubic::Constant(p1), t[0], t[1]);
  const Cubic a2 = Blend(Cubic::Constant(p1), Cubic::Constant(p2), t[1], t[2]);
  const Cubic a3 = Blend(Cubic::Constant(p2), Cubic::Constant(p3), t[2], t[3]);
  const Cubic b1 = Blend(a1, a2, t[0], t[2]);
  const Cubic b2 = Blend(a2, a3, t[1], t[3]);
  const Cubic c = Blend(b1, b2, t[1], t[2]);
  s.d = c.k[0];
  s.c = c.k[1];
  s.b = c.k[2];
  s.a = c.k[3];
  return s;
}
