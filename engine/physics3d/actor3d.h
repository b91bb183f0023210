#pragma once
// The Bullet object behind a Rigidbody (a rigid body with a compound of its
// colliders' shapes) or behind a static collider (a plain collision object
// with the collider's shape). Internal to the module.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

class Collider;
class Component;
class Rigidbody;

struct Actor3D {
  Component* owner = nullptr;                 // the Rigidbody, or the collider of a static object
  Rigidbody* body = nullptr;                  // nullptr for a static object
  std::unique_ptr<btCompoundShape> compound;  // bodies: one child per collider, in `colliders` order
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies (destroyed before its shape)
  std::vector<Collider*> colliders;           // compound child index -> collider; one for a static object
  // The body frame (centre of mass, principal axes) in the object's frame.
  btTransform principal = btTransform::getIdentity();
  btTransform written = btTransform::getIdentity();  // body pose last written to the transform
  bool dynamic = false;
  bool kinematic = false;
  bool inWorld = false;
  // How the object entered the world: its colliders' layer bits, the layers
  // they collide with, and whether one of them is a trigger.
  struct Filter {
    int group = 0, mask = 0;
    bool hasTrigger = false;
    bool operator==(const Filter&) const = default;
  } filter;

  btRigidBody* rigid() const { return btRigidBody::upcast(object.get()); }
  bool moves() const { return dynamic || kinematic; }
  // The collider of a contact or ray part: child `index` of a body's
  // compound, or the one collider of a static object.
  Collider* ColliderAt(int index) const {
    if (!body) return colliders.empty() ? nullptr : colliders.front();
    return index >= 0 && index < static_cast<int>(colliders.size()) ? colliders[index] : nullptr;
  }
};

inline Actor3D& ActorOf(const btCollisionObject& object) { return *static_cast<Actor3D*>(object.getUserPointer()); }

}  // namespace engine
