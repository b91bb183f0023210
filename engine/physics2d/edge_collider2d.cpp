#include "engine/physics2d/edge_collider2d.h"

#include <algorithm>

#include "engine/physics2d/box2d_math.h"

namespace engine {

// Box2D chains collide on one side only (the right of the point order), so
// the line is made of a chain and its reverse. The ghost vertices fold back
// onto the line, which makes both ends solid caps instead of open ends.
static std::unique_ptr<b2Shape> OneSidedChain(const std::vector<b2Vec2>& v) {
  auto chain = std::make_unique<b2ChainShape>();
  chain->CreateChain(v.data(), static_cast<int32>(v.size()), v[1], v[v.size() - 2]);
  return chain;
}

void EdgeCollider2D::CreateShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const {
  // Box2D needs consecutive chain points farther apart than its slop.
  std::vector<b2Vec2> v;
  for (const Vec2& p : points) {
    const b2Vec2 q = ToB2(MapPoint(toBody, p));
    if (v.empty() || b2DistanceSquared(v.back(), q) > b2_linearSlop * b2_linearSlop) v.push_back(q);
  }
  if (v.size() < 2) return;
  out.push_back(OneSidedChain(v));
  std::reverse(v.begin(), v.end());
  out.push_back(OneSidedChain(v));
}

}  // namespace engine
