/*
 * Forwards free-function calls to the engine's PhysicsWorld. World() looks it up anew for each
 * call, so no pointer outlives the world it came from. Without a world, getters and queries return
 * zero or false and setters do nothing.
 */
#include "engine/physics3d/physics.h"

#include "engine/physics3d/physics_world.h"

namespace engine::Physics {

static PhysicsWorld* World() {
  PhysicsWorld* world = PhysicsWorld::Find();
  if (!world) PhysicsWorld::ReportMissing();
  return world;
}

Vec3 gravity() {
  PhysicsWorld* w = World();
  return w ? w->gravity() : Vec3(0);
}

void SetGravity(const Vec3& gravity) {
  if (PhysicsWorld* w = World()) w->SetGravity(gravity);
}

bool autoSimulation() {
  PhysicsWorld* w = World();
  return w && w->autoSimulation();
}

void SetAutoSimulation(bool on) {
  if (PhysicsWorld* w = World()) w->SetAutoSimulation(on);
}

bool Simulate(float dt) {
  PhysicsWorld* w = World();
  // Refused in automatic mode, where FixedStep already steps the world and an extra step would
  // advance it further.
  if (!w || w->autoSimulation()) return false;
  w->Step(dt);
  return true;
}

bool queriesHitTriggers() {
  PhysicsWorld* w = World();
  return w && w->queriesHitTriggers();
}

void SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* w = World()) w->SetQueriesHitTriggers(hit);
}

void SyncTransforms() {
  if (PhysicsWorld* w = World()) w->SyncTransforms();
}

bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
             QueryTriggerInteraction triggers) {
  PhysicsWorld* w = World();
  // Without a world the short circuit leaves `hit` untouched.
  return w && w->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

}  // namespace engine::Physics
