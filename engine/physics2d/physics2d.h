#pragma once
// The game-facing calls of the 2D world: gravity, the simulation switch,
// ray casts and point queries. They act on the engine's PhysicsWorld2D
// (physics_world2d.h); without one they log an error and do nothing.
#include <cstdint>

#include "engine/core/layers.h"
#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;    // nullptr: nothing was hit
  Rigidbody2D* rigidbody = nullptr;  // the collider's body, if any
  Vec2 point{0};                     // world hit point
  Vec2 normal{0};                    // surface normal there, unit
  float distance = 0;                // from the ray origin, world units
  float fraction = 0;                // distance / the ray's length
  explicit operator bool() const { return collider != nullptr; }
};

namespace Physics2D {

// Longest ray a cast follows (an "infinite" cast stops here), world units.
inline constexpr float kMaxRayDistance = 1e5f;

// Acceleration of every dynamic body, world units per second². Default (0, −9.81).
Vec2 gravity();
void SetGravity(Vec2 gravity);

// With automatic simulation on (the default) the world steps in each of
// the engine's fixed steps. Off, the world stands still (no motion, no
// contacts) until Simulate is called.
bool autoSimulation();
void SetAutoSimulation(bool on);
// One step of `dt` seconds now, with its contact hooks; only while
// automatic simulation is off (returns false otherwise).
bool Simulate(float dt);

// Whether ray casts and point queries report trigger colliders. Default true.
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool hit);

// Pushes transform and collider changes into the world now (they are
// otherwise read at the start of each step).
void SyncTransforms();

// The nearest collider on `layerMask` along `direction` from `origin`
// within `distance`. A ray starting inside a shape does not hit that shape.
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
                     uint32_t layerMask = LayerMask::kDefaultRaycastLayers);

// A collider on `layerMask` containing the world point, or nullptr.
Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = LayerMask::kDefaultRaycastLayers);

}  // namespace Physics2D

}  // namespace engine
