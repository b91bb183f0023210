/*
 * Makes one circle in the body's frame; a Box2D circle cannot be an ellipse, so uneven scale is
 * reduced to one radius.
 */
#include "engine/physics2d/circle_collider2d.h"

#include "engine/physics2d/box2d_math.h"

namespace engine {

void CircleCollider2D::CreateShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const {
  // Radius 0.5 under a scale of (2, 3) gives 1.5.
  const float r = radius * MapScale(toBody);
  if (r <= 0) return;
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_p = ToB2(MapPoint(toBody, {0, 0}));
  circle->m_radius = r;
  out.push_back(std::move(circle));
}

}  // namespace engine
