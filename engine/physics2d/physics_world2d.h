#pragma once
// The one 2D world of the engine, shared by every loaded scene (Box2D).
// Add it to the engine at start-up:
//
//   engine.AddSystem(std::make_unique<engine::PhysicsWorld2D>());
//
// Each step (the engine's fixed step while automatic simulation is on, or
// Physics2D::Simulate): read transform and collider changes, step Box2D,
// write the moved bodies' transforms, then call the contact hooks for the
// contacts that began and ended in that step, never from inside the solver.
// Game code uses the calls in physics2d.h; this class is their back end.
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/pair_tracker.h"
#include "engine/core/pointer_raycast.h"
#include "engine/physics2d/physics2d.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D final : public System, public PointerRaycaster {
 public:
  PhysicsWorld2D();
  ~PhysicsWorld2D() override;

  // The current engine's 2D world, or nullptr when it has none.
  static PhysicsWorld2D* Find();

  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);
  bool autoSimulation() const { return autoSimulation_; }
  void SetAutoSimulation(bool on) { autoSimulation_ = on; }
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // One step of `dt` seconds with its hooks, whatever the switch says.
  void Step(float dt);
  // Reads transform and collider changes into Box2D.
  void SyncTransforms();

  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask);
  Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask);

  // System: steps when automatic simulation is on.
  void FixedStep(float dt) override;
  // PointerRaycaster: a collider is hit where the ray crosses the plane
  // z = its object's world z, inside its shape.
  bool RaycastPointer(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                      PointerHit& hit) override;

  // --- used by the components ---
  // Enable and disable hooks: a body or collider enters or leaves the world.
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  // Brings the body up to date now: its settings and its colliders' shapes
  // (the state calls use it, so that what was just set holds for them).
  void UpdateBody(Rigidbody2D& body);
  // Logs, once, that a component found no world to join.
  static void ReportMissing();

 private:
  class Filter;

  Rigidbody2D* FindBody(const Collider2D& c) const;
  void ApplySettings(Rigidbody2D& rb);
  void SyncBody(Rigidbody2D& rb);
  void ApplyMass(Rigidbody2D& rb);
  void SyncCollider(Collider2D& c);
  void SyncOwnBody(Collider2D& c);
  void BuildFixtures(Collider2D& c, Rigidbody2D* rb, b2Body& body, const glm::mat3& toBody);
  void DestroyFixtures(Collider2D& c);
  void RefreshFilterAndMaterial(Collider2D& c);
  void RehomeColliders(const std::vector<Collider2D*>& colliders);
  void PrepareStep(Rigidbody2D& rb, float dt);
  void FinishStep(Rigidbody2D& rb);
  void WriteTransform(Rigidbody2D& rb);
  void FindTouchingPairs();
  void FindTriggerOverlaps();
  void SendContactEvents();
  bool AcceptsQuery(b2Fixture& fixture, uint32_t layerMask) const;

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Filter> filter_;
  std::vector<Rigidbody2D*> bodies_;  // in the order they were added
  std::vector<Collider2D*> colliders_;
  PairTracker<Collider2D> collisions_;
  PairTracker<Collider2D> triggers_;
  uint64_t layersVersion_ = 0;  // of the layer table the fixtures were filtered with
  bool autoSimulation_ = true;
  bool queriesHitTriggers_ = true;
};

}  // namespace engine
