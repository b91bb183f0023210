/*
 * Forwards the game's 2D physics calls to the current engine's PhysicsWorld2D, which holds all the
 * state. The world is looked up afresh on every call, so nothing here can outlive it. Without a
 * world, setters do nothing and getters return zero, false or an empty result.
 */
#include "engine/physics2d/physics2d.h"

#include "engine/core/log.h"
#include "engine/physics2d/physics_world2d.h"

namespace engine::Physics2D {

// The error is logged only the first time, so calling this every frame does not flood the log.
static PhysicsWorld2D* World() {
  PhysicsWorld2D* world = PhysicsWorld2D::Find();
  if (!world) PhysicsWorld2D::ReportMissing();
  return world;
}

Vec2 gravity() {
  PhysicsWorld2D* w = World();
  return w ? w->gravity() : Vec2(0);
}

void SetGravity(Vec2 gravity) {
  if (PhysicsWorld2D* w = World()) w->SetGravity(gravity);
}

bool autoSimulation() {
  PhysicsWorld2D* w = World();
  return w && w->autoSimulation();
}

void SetAutoSimulation(bool on) {
  if (PhysicsWorld2D* w = World()) w->SetAutoSimulation(on);
}

bool Simulate(float dt) {
  PhysicsWorld2D* w = World();
  // Refused in automatic mode, where the fixed steps already advance the world and an extra step
  // would make it run too fast.
  if (!w || w->autoSimulation()) return false;
  w->Step(dt);
  return true;
}

bool queriesHitTriggers() {
  PhysicsWorld2D* w = World();
  return w && w->queriesHitTriggers();
}

void SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld2D* w = World()) w->SetQueriesHitTriggers(hit);
}

void SyncTransforms() {
  if (PhysicsWorld2D* w = World()) w->SyncTransforms();
}

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  PhysicsWorld2D* w = World();
  // A default RaycastHit2D has no collider and so converts to false.
  return w ? w->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask) {
  PhysicsWorld2D* w = World();
  return w ? w->OverlapPoint(point, layerMask) : nullptr;
}

}  // namespace engine::Physics2D
