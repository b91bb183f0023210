#pragma once
// The one 3D world of the engine, shared by every loaded scene (Bullet).
// Add it to the engine at start-up:
//
//   engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
//
// Each step (the engine's fixed step while automatic simulation is on, or
// Physics::Simulate): read transform and collider changes, step Bullet,
// write the moved bodies' transforms, then call the contact hooks for the
// contacts that began in that step, never from inside the solver. Contacts
// are filtered per collider by the layer matrix and by the trigger flag
// right after collision detection, before the solver sees them.
// Game code uses the calls in physics.h; this class is their back end.
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/pair_tracker.h"
#include "engine/core/pointer_raycast.h"
#include "engine/physics3d/physics.h"

namespace engine {

class Collider;
class Rigidbody;
struct Actor3D;
struct StepContacts;

class PhysicsWorld final : public System, public PointerRaycaster {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The current engine's 3D world, or nullptr when it has none.
  static PhysicsWorld* Find();

  Vec3 gravity() const { return gravity_; }
  void SetGravity(const Vec3& gravity) { gravity_ = gravity; }
  bool autoSimulation() const { return autoSimulation_; }
  void SetAutoSimulation(bool on) { autoSimulation_ = on; }
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // One step of `dt` seconds with its hooks, whatever the switch says.
  void Step(float dt);
  // Reads transform and collider changes into Bullet.
  void SyncTransforms();

  bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
               QueryTriggerInteraction triggers);

  // System: steps when automatic simulation is on.
  void FixedStep(float dt) override;
  // PointerRaycaster: the nearest collider along the ray, triggers included.
  bool RaycastPointer(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                      PointerHit& hit) override;

  // --- used by the components ---
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  // Brings the body up to date now: its settings and its colliders' shapes
  // (the state calls use it, so that what was just set holds for them).
  void UpdateBody(Rigidbody& body);
  // Logs, once, that a component found no world to join.
  static void ReportMissing();

 private:
  struct Bullet;

  Rigidbody* FindBody(const Collider& c) const;
  void ApplySettings(Rigidbody& rb);
  void SyncBody(Rigidbody& rb);
  void SyncCollider(Collider& c);
  void SyncStaticCollider(Collider& c);
  void RebuildBody(Rigidbody& rb);
  void BuildShape(Collider& c, const Vec3& scale, bool onBody);
  void DetachCollider(Collider& c);
  void RehomeColliders(const std::vector<Collider*>& colliders);
  void AddToWorld(Actor3D& actor);
  void RemoveFromWorld(Actor3D& actor);
  void RefreshFilter(Actor3D& actor);
  void PlaceBody(Rigidbody& rb);
  void PrepareStep(Rigidbody& rb, float dt);
  void WriteTransform(Rigidbody& rb);
  void GatherContacts();
  void SendContactEvents();

  std::unique_ptr<Bullet> bullet_;
  std::unique_ptr<StepContacts> stepContacts_;
  std::vector<Rigidbody*> bodies_;  // in the order they were added
  std::vector<Collider*> colliders_;
  PairTracker<Component> collisions_;  // bodies, and static colliders standing for themselves
  PairTracker<Collider> triggers_;
  Vec3 gravity_{0, -9.81f, 0};
  bool autoSimulation_ = true;
  bool queriesHitTriggers_ = true;
};

}  // namespace engine
