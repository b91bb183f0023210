#pragma once
// What a 2D contact hook receives. Transient: the pointers are valid during
// the hook only; keep Refs if an object must be remembered.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point{0};                        // world position
  Vec2 normal{0};                       // unit, pointing from `collider` (the other) towards `otherCollider` (this one)
  float separation = 0;                 // negative when the shapes overlap, world units
  Collider2D* collider = nullptr;       // the other object's collider
  Collider2D* otherCollider = nullptr;  // this object's collider
};

// As seen by one of the two objects: `collider`, `rigidbody` and
// `gameObject` are the other one's; `otherCollider` and `otherRigidbody`
// are this object's own.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // nullptr for a static collider
  Rigidbody2D* otherRigidbody = nullptr;
  GameObject* gameObject = nullptr;
  // The touching points when the contact begins; empty when it ends.
  std::vector<ContactPoint2D> contacts;
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
