#pragma once
// The game-facing calls of the 3D world: gravity, the simulation switch and
// ray casts. They act on the engine's PhysicsWorld (physics_world.h);
// without one they log an error and do nothing.
#include <cstdint>

#include "engine/core/layers.h"
#include "engine/core/math.h"

namespace engine {

class Collider;
class Rigidbody;

// Whether a query reports trigger colliders: as queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, if any
  Vec3 point{0};                   // world hit point
  Vec3 normal{0};                  // surface normal there, unit, facing the ray
  float distance = 0;              // from the ray origin, world units
  // For static mesh colliders (else −1 and zeros): the triangle hit (index
  // into the mesh's triangles / 3), the hit's barycentric coordinates in it
  // and the texture coordinate they interpolate.
  int triangleIndex = -1;
  Vec3 barycentricCoordinate{0};
  Vec2 textureCoord{0};
};

namespace Physics {

// Longest ray a cast follows (an "infinite" cast stops here), world units.
inline constexpr float kMaxRayDistance = 1e5f;

// Acceleration of every body that uses gravity, world units per second². Default (0, −9.81, 0).
Vec3 gravity();
void SetGravity(const Vec3& gravity);

// With automatic simulation on (the default) the world steps in each of
// the engine's fixed steps; off, it stands still until Simulate is called.
bool autoSimulation();
void SetAutoSimulation(bool on);
// One step of `dt` seconds now, with its contact hooks; only while
// automatic simulation is off (returns false otherwise).
bool Simulate(float dt);

// Whether queries report triggers under QueryTriggerInteraction::UseGlobal. Default true.
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool hit);

// Pushes transform and collider changes into the world now (they are
// otherwise read at the start of each step).
void SyncTransforms();

// The nearest collider on `layerMask` hit by the ray from `origin` along
// `direction` within `maxDistance`; fills `hit` and returns true. A ray
// starting inside a convex shape does not hit that shape.
bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kMaxRayDistance,
             uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

}  // namespace Physics

}  // namespace engine
