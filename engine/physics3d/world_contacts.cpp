// The contact half of the 3D world: filtering the contacts of a step per
// collider, following pairs, and sending the hooks after the step.
#include "engine/core/component_messages.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics3d/bullet_math.h"
#include "engine/physics3d/bullet_world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/step_contacts.h"

namespace engine {

StepContacts::Pair& StepContacts::For(Component& a, Component& b) {
  const uint64_t x = a.InstanceId(), y = b.InstanceId();
  auto [it, added] = index_[std::min(x, y)].try_emplace(std::max(x, y), pairs.size());
  if (added) pairs.push_back(Pair{&a, &b, {}, 0});
  return pairs[it->second];
}

const StepContacts::Pair* StepContacts::Find(const Component& a, const Component& b) const {
  const uint64_t x = a.InstanceId(), y = b.InstanceId();
  auto low = index_.find(std::min(x, y));
  if (low == index_.end()) return nullptr;
  auto high = low->second.find(std::max(x, y));
  return high == low->second.end() ? nullptr : &pairs[high->second];
}

namespace {

bool IsGone(const Component* c) { return !c || c->IsDestroyRequested() || IsBeingDestroyed(c->gameObject()); }

// A pair keeps touching while Bullet keeps any point for it (within its
// contact margin); it starts touching only when the shapes meet.
bool Touches(float closest, bool touchedBefore) { return closest <= 0 || touchedBefore; }

}  // namespace

// Right after collision detection, inside the step: drops the points the
// layer matrix forbids and those of triggers (which must not push), notes
// trigger overlaps and solid contacts. Touches no scene object but reads layers.
void PhysicsWorld::GatherContacts() {
  stepContacts_->Clear();
  btDispatcher& dispatcher = bullet_->dispatcher;
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    Actor3D& a = ActorOf(*manifold.getBody0());
    Actor3D& b = ActorOf(*manifold.getBody1());
    for (int j = manifold.getNumContacts() - 1; j >= 0; --j) {
      const btManifoldPoint& p = manifold.getContactPoint(j);
      Collider* ca = a.ColliderAt(p.m_index0);
      Collider* cb = b.ColliderAt(p.m_index1);
      const bool allowed = ca && cb && Layers::Collide(ca->gameObject().layer, cb->gameObject().layer);
      const bool trigger = allowed && (ca->isTrigger || cb->isTrigger);
      if (trigger && Touches(p.getDistance(), triggers_.Touched(*ca, *cb))) triggers_.Touch(*ca, *cb);
      if (!allowed || trigger) {
        manifold.removeContactPoint(j);
        continue;
      }
      if (!a.dynamic && !b.dynamic) continue;  // kinematic on static: nothing is pushed, nothing to report
      StepContacts::Pair& pair = stepContacts_->For(*a.owner, *b.owner);
      pair.closest = pair.points.empty() ? p.getDistance() : std::min(pair.closest, p.getDistance());
      const Vec3 point = ToVec3((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
      pair.points.push_back({ca, cb, point, ToVec3(p.m_normalWorldOnB), p.getDistance()});
    }
  }
  for (StepContacts::Pair& pair : stepContacts_->pairs) {
    std::reverse(pair.points.begin(), pair.points.end());  // gathered last point first
    if (Touches(pair.closest, collisions_.Touched(*pair.a, *pair.b))) collisions_.Touch(*pair.a, *pair.b);
  }
}

namespace {

// Every receiver object once: the side's body (or static collider) object
// first, then the objects of its colliders that touched.
std::vector<Ref<GameObject>> Receivers(Component& owner, const std::vector<ContactPoint>& contacts) {
  std::vector<Ref<GameObject>> out{&owner.gameObject()};
  for (const ContactPoint& c : contacts) {
    GameObject* go = &c.thisCollider->gameObject();
    if (std::none_of(out.begin(), out.end(), [go](const Ref<GameObject>& r) { return r == go; })) out.emplace_back(go);
  }
  return out;
}

void SendCollision(const StepContacts::Pair& pair, bool sideA) {
  Component& self = sideA ? *pair.a : *pair.b;
  Collision collision;
  for (const StepContacts::Point& p : pair.points) {
    Collider* own = sideA ? p.a.Get() : p.b.Get();
    Collider* other = sideA ? p.b.Get() : p.a.Get();
    collision.contacts.push_back({p.point, sideA ? p.normalOnB : -p.normalOnB, p.distance, own, other});
  }
  collision.collider = collision.contacts.front().otherCollider;
  collision.rigidbody = collision.collider->attachedRigidbody();
  collision.gameObject = &collision.collider->gameObject();
  const Ref<Component> other(sideA ? pair.b : pair.a);
  for (const Ref<GameObject>& receiver : Receivers(self, collision.contacts)) {
    if (!receiver || IsGone(other.Get())) return;
    SendToComponents(*receiver, [&](Component& c) {
      if (!IsGone(other.Get())) c.OnCollisionEnter(collision);
    });
  }
}

void SendTrigger(Collider& self, Collider& other) {
  Ref<GameObject> receivers[2] = {&self.gameObject(), nullptr};
  if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
    receivers[1] = &rb->gameObject();
  const Ref<Collider> otherRef(&other);
  for (const Ref<GameObject>& receiver : receivers) {
    if (!receiver || IsGone(otherRef.Get())) continue;
    SendToComponents(*receiver, [&](Component& c) {
      if (!IsGone(otherRef.Get())) c.OnTriggerEnter(other);
    });
  }
}

}  // namespace

// After the step: the enter hooks of the pairs that began in it. (Ends are
// followed too, so that a pair that parts and meets again is new.)
void PhysicsWorld::SendContactEvents() {
  std::vector<PairTracker<Component>::Pair> began, ended;
  collisions_.EndStep(began, ended);
  std::vector<PairTracker<Collider>::Pair> triggersBegan, triggersEnded;
  triggers_.EndStep(triggersBegan, triggersEnded);
  for (const auto& pair : began) {
    if (IsGone(pair.a.Get()) || IsGone(pair.b.Get())) continue;
    const StepContacts::Pair* contacts = stepContacts_->Find(*pair.a.Get(), *pair.b.Get());
    for (bool sideA : {true, false}) {
      if (!contacts || IsGone(pair.a.Get()) || IsGone(pair.b.Get())) break;
      if (std::any_of(contacts->points.begin(), contacts->points.end(),
                      [](const StepContacts::Point& p) { return IsGone(p.a.Get()) || IsGone(p.b.Get()); }))
        break;
      SendCollision(*contacts, sideA);
    }
  }
  for (const auto& pair : triggersBegan) {
    for (int side = 0; side < 2; ++side) {
      Collider* self = (side == 0 ? pair.a : pair.b).Get();
      Collider* other = (side == 0 ? pair.b : pair.a).Get();
      if (IsGone(self) || IsGone(other)) break;
      SendTrigger(*self, *other);
    }
  }
}

}  // namespace engine
