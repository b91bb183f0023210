/*
 * Turns pairs of colliders into hook calls on game components. Each pair is handled twice, once
 * from each side, with self and other swapped. Hooks are game code that may destroy objects or
 * remove bodies, so colliders and receivers are held through Refs and tested again before each
 * call.
 */
#include "engine/physics2d/contact_events2d.h"

#include <box2d/box2d.h>

#include "engine/core/component_messages.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box2d_math.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

namespace {

using Kind = ContactEvents2D::Kind;
using Pair = PairTracker<Collider2D>::Pair;

// The null test comes first because the other two dereference the Ref.
bool IsGone(const Ref<Collider2D>& c) { return !c || c->IsDestroyRequested() || IsBeingDestroyed(c->gameObject()); }

// The touching points between the two colliders, as seen from `self`.
std::vector<ContactPoint2D> TouchingPoints(Collider2D& self, Collider2D& other,
                                           const std::vector<b2Fixture*>& selfFixtures) {
  std::vector<ContactPoint2D> points;
  if (selfFixtures.empty()) return points;
  // A collider's fixtures all sit on one body, so the first one leads to every contact. The list
  // also holds contacts of other colliders on that body, which the pair test below drops.
  for (b2ContactEdge* e = selfFixtures.front()->GetBody()->GetContactList(); e; e = e->next) {
    b2Contact* contact = e->contact;
    // Box2D keeps a contact while the bounding boxes overlap, even if the shapes do not touch.
    if (!contact->IsTouching()) continue;
    Collider2D& a = ColliderOf(*contact->GetFixtureA());
    Collider2D& b = ColliderOf(*contact->GetFixtureB());
    if (!((&a == &self && &b == &other) || (&a == &other && &b == &self))) continue;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // Box2D's normal points from A to B; ours points towards `self`.
    const Vec2 normal = &a == &self ? -ToVec2(world.normal) : ToVec2(world.normal);
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
      points.push_back({ToVec2(world.points[i]), normal, world.separations[i], &other, &self});
  }
  return points;
}

void CallHook(Component& c, Kind kind, const Collision2D& collision, Collider2D& other) {
  switch (kind) {
    case Kind::CollisionEnter: c.OnCollisionEnter2D(collision); break;
    case Kind::CollisionExit: c.OnCollisionExit2D(collision); break;
    case Kind::TriggerEnter: c.OnTriggerEnter2D(other); break;
    case Kind::TriggerExit: c.OnTriggerExit2D(other); break;
  }
}

}  // namespace

void ContactEvents2D::Send(Kind kind, const Pairs& pairs) {
  for (const Pair& pair : pairs) {
    for (int side = 0; side < 2; ++side) {
      const Ref<Collider2D>& selfRef = side == 0 ? pair.a : pair.b;
      const Ref<Collider2D>& otherRef = side == 0 ? pair.b : pair.a;
      // Both sides need both colliders, so once one is gone the rest of the pair is dropped.
      if (IsGone(selfRef) || IsGone(otherRef)) break;
      Collider2D& self = *selfRef;
      Collider2D& other = *otherRef;
      Collision2D collision{&other, &self, other.attachedRigidbody(), self.attachedRigidbody(), &other.gameObject(),
                            {}};
      // Gathered once per side, because the normal and the collider roles flip with the viewpoint.
      if (kind == Kind::CollisionEnter) collision.contacts = TouchingPoints(self, other, self.fixtures_);
      // Refs: a hook may remove the body from the object.
      Ref<GameObject> receivers[2] = {&self.gameObject(), nullptr};
      // A collider on a child of the body's object notifies the child first, then the body's
      // object. When both are the same object, the second slot stays null so its components are
      // not called twice.
      if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
        receivers[1] = &rb->gameObject();
      for (const Ref<GameObject>& receiver : receivers) {
        // Hooks run for the first receiver may have destroyed either collider or the second
        // receiver.
        if (!receiver || IsGone(selfRef) || IsGone(otherRef)) continue;
        // The other collider is tested before each component, since the previous component's hook
        // may have destroyed it.
        SendToComponents(*receiver, [&](Component& c) {
          if (!IsGone(otherRef)) CallHook(c, kind, collision, other);
        });
      }
    }
  }
}

}  // namespace engine
