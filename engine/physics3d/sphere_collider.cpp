/*
 * Builds a Bullet sphere from the absolute radius and largest absolute scale: 0.5 under (1, -3, 2)
 * gives 1.5.
 */
#include "engine/physics3d/sphere_collider.h"

#include "engine/physics3d/bullet_math.h"

namespace engine {

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vec3& scale, bool /*onBody*/) {
  const Vec3 s = glm::abs(scale);
  return std::make_unique<btSphereShape>(std::abs(radius) * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
