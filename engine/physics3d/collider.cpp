/*
 * Enters a collider into the PhysicsWorld when enabled and takes it out when disabled.
 */
#include "engine/physics3d/collider.h"

#include "engine/physics3d/actor3d.h"
#include "engine/physics3d/physics_world.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->AddCollider(*this);
  else PhysicsWorld::ReportMissing();
}

void Collider::OnDisable() {
  // Null if enabling found no world; there is nothing to leave then.
  if (world_) world_->RemoveCollider(*this);
}

}  // namespace engine
