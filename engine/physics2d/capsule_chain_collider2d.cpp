/*
 * Builds a thick polyline out of convex pieces, since one Box2D polygon cannot be concave: each
 * kept point gives a disc, and each pair of neighbours a box that joins their discs.
 */
#include "engine/physics2d/capsule_chain_collider2d.h"

#include "engine/physics2d/box2d_math.h"

namespace engine {

static std::unique_ptr<b2Shape> Disc(b2Vec2 centre, float radius) {
  auto disc = std::make_unique<b2CircleShape>();
  disc->m_p = centre;
  disc->m_radius = radius;
  return disc;
}

// The rectangle of half-width `radius` around the segment a → b.
static std::unique_ptr<b2Shape> SegmentBox(b2Vec2 a, b2Vec2 b, float radius) {
  // The segment turned a quarter turn. For a = (0, 0), b = (2, 0) and radius 0.5, `side` ends as
  // (0, 0.5) and the corners run (0, -0.5), (2, -0.5), (2, 0.5), (0, 0.5).
  b2Vec2 side(a.y - b.y, b.x - a.x);
  side.Normalize();
  side *= radius;
  const b2Vec2 corners[4] = {a - side, b - side, b + side, a + side};
  auto box = std::make_unique<b2PolygonShape>();
  box->Set(corners, 4);
  return box;
}

void CapsuleChainCollider2D::CreateShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const {
  const float r = radius * MapScale(toBody);
  if (r <= 0) return;
  std::vector<b2Vec2> v;
  for (const Vec2& p : points) {
    const b2Vec2 q = ToB2(MapPoint(toBody, p));
    // Measured from the last kept point, so many tiny steps still add a point once they add up to
    // more than the slop. It also keeps SegmentBox from normalizing a zero vector.
    if (v.empty() || b2DistanceSquared(v.back(), q) > b2_linearSlop * b2_linearSlop) v.push_back(q);
  }
  for (size_t i = 0; i < v.size(); ++i) {
    out.push_back(Disc(v[i], r));
    // Box2D cannot hull a box thinner than its slop.
    if (i + 1 < v.size() && 2 * r > b2_linearSlop) out.push_back(SegmentBox(v[i], v[i + 1], r));
  }
}

}  // namespace engine
