#pragma once
// What a 3D contact hook receives. Transient: the pointers are valid during
// the hook only; keep Refs if an object must be remembered.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vec3 point{0};                      // world position
  Vec3 normal{0};                     // unit, pointing from the other collider towards this one
  float separation = 0;               // negative when the shapes overlap, world units
  Collider* thisCollider = nullptr;   // which of this body's colliders touched
  Collider* otherCollider = nullptr;  // and which of the other's
};

// As seen by one of the two objects: `collider`, `rigidbody` and
// `gameObject` are the other one's (the collider of the first contact and
// its object); the contacts say which colliders of each side touched.
struct Collision {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // nullptr for a static collider
  GameObject* gameObject = nullptr;
  std::vector<ContactPoint> contacts;  // the touching points when the contact begins
  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};

}  // namespace engine
