/*
 * Enters the collider into the physics world when enabled and takes it out when disabled; point
 * tests run on the fixtures the world built at its last sync.
 */
#include "engine/physics2d/collider2d.h"

#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/physics2d/physics_world2d.h"

namespace engine {

void Collider2D::OnEnable() {
  if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->AddCollider(*this);
  else PhysicsWorld2D::ReportMissing();
}

void Collider2D::OnDisable() {
  // Null when enabling found no world.
  if (world_) world_->RemoveCollider(*this);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  for (const b2Fixture* f : fixtures_)
    if (f->TestPoint({point.x, point.y})) return true;
  return false;
}

}  // namespace engine
