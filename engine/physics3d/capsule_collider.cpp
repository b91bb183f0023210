/*
 * Builds a Bullet capsule along the chosen axis, warning and falling back to y when `direction` is
 * out of range.
 */
#include "engine/physics3d/capsule_collider.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics3d/bullet_math.h"

namespace engine {

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vec3& scale, bool /*onBody*/) {
  const int axis = direction >= 0 && direction <= 2 ? direction : 1;
  if (axis != direction) LogWarning("CapsuleCollider on \"" + gameObject().name + "\": direction must be 0, 1 or 2");
  const Vec3 s = glm::abs(scale);
  // The modulo picks the other two axes: 0 and 1 for axis 2. Along y, radius 0.5, height 2 and
  // scale (1, 3, 2) give r = 1 and a straight part of 4.
  const float r = std::abs(radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  // Bullet measures the straight part between the two half-balls.
  const float straight = std::max(0.0f, std::abs(height) * s[axis] - 2 * r);
  switch (axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, straight);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, straight);
    default: return std::make_unique<btCapsuleShape>(r, straight);
  }
}

}  // namespace engine
