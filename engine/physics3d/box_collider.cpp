/*
 * Halves the scaled size into the extents Bullet expects: size 2 at scale -3 gives 3.
 */
#include "engine/physics3d/box_collider.h"

#include "engine/physics3d/bullet_math.h"

namespace engine {

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale, bool /*onBody*/) {
  return std::make_unique<btBoxShape>(ToBt(glm::abs(size * scale) * 0.5f));
}

}  // namespace engine
