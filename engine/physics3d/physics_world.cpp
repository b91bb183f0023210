#include "engine/physics3d/physics_world.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/relative_placement.h"
#include "engine/physics3d/bullet_math.h"
#include "engine/physics3d/bullet_world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/step_contacts.h"

namespace engine {

namespace {

// Bodies slower than this (world units and radians per second) for two
// seconds fall asleep. Bullet's defaults (0.8, 1.0) would stop a slowly
// climbing character.
constexpr float kSleepLinearSpeed = 0.05f;
constexpr float kSleepAngularSpeed = 0.05f;
constexpr float kMinMass = 1e-4f;
// Bullet multiplies the frictions of two objects: each gets √0.6, so that
// two colliders rub with the common default of 0.6.
const float kObjectFriction = std::sqrt(0.6f);

// Bullet damps by (1 − d)^dt per step; drag settings mean 1 / (1 + drag · dt).
btScalar Damping(float drag, float dt) { return drag <= 0 ? 0 : 1 - std::pow(1 + drag * dt, -1 / dt); }

// Spreads `mass` over the solid children by the volume of their bounding
// boxes, then moves the children so that the body frame is the compound's
// principal frame (centre of mass, principal axes). Returns that frame and
// the inertia along its axes.
btTransform SpreadMass(btCompoundShape& compound, const std::vector<Collider*>& colliders, float mass,
                       btVector3& inertia) {
  std::vector<btScalar> masses(colliders.size(), 0);
  btScalar total = 0;
  for (size_t i = 0; i < colliders.size(); ++i) {
    if (colliders[i]->isTrigger) continue;
    btVector3 low, high;
    compound.getChildShape(static_cast<int>(i))->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    masses[i] = std::max(size.x() * size.y() * size.z(), btScalar(1e-9));
    total += masses[i];
  }
  btTransform principal = btTransform::getIdentity();
  if (total <= 0) {
    inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a solid ball of radius 0.5
    return principal;
  }
  for (btScalar& m : masses) m *= mass / total;
  compound.calculatePrincipalAxisTransform(masses.data(), principal, inertia);
  const btTransform toPrincipal = principal.inverse();
  for (int i = 0; i < compound.getNumChildShapes(); ++i)
    compound.updateChildTransform(i, toPrincipal * compound.getChildTransform(i), false);
  compound.recalculateLocalAabb();
  return principal;
}

btVector3 Factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
  return btVector3(HasConstraint(c, x) ? 0 : 1, HasConstraint(c, y) ? 0 : 1, HasConstraint(c, z) ? 0 : 1);
}

btTransform ObjectFrame(const Transform& t) { return ToBt(t.rotation(), t.position()); }

}  // namespace

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()), stepContacts_(std::make_unique<StepContacts>()) {
  bullet_->world.setGravity(btVector3(0, 0, 0));  // each body gets its own, see PrepareStep
  bullet_->world.setForceUpdateAllAabbs(false);   // static objects update theirs when moved
  bullet_->world.getPairCache()->setOverlapFilterCallback(&bullet_->pairFilter);
  bullet_->world.afterCollisionDetection = [this] { GatherContacts(); };
  AddPointerRaycaster(this);
}

// The engine destroys its scenes (whose components leave the world) before its systems.
PhysicsWorld::~PhysicsWorld() { RemovePointerRaycaster(this); }

PhysicsWorld* PhysicsWorld::Find() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::ReportMissing() {
  static bool reported = false;
  if (!reported) LogError("a 3D physics component found no PhysicsWorld: add one to the engine at start-up");
  reported = true;
}

// --- the Bullet world's objects ---

static Actor3D::Filter FilterOf(const Actor3D& a) {
  Actor3D::Filter f;
  for (const Collider* c : a.colliders) {
    const int layer = c->gameObject().layer;
    f.group |= static_cast<int>(1u << (layer & 31));
    f.mask |= static_cast<int>(Layers::CollisionMask(layer));
    f.hasTrigger |= c->isTrigger;
  }
  return f;
}

// The broad phase reads layers and the trigger flag when an object enters
// the world; contacts are filtered per collider later.
void PhysicsWorld::AddToWorld(Actor3D& a) {
  a.filter = FilterOf(a);
  if (btRigidBody* body = a.rigid()) bullet_->world.addRigidBody(body, a.filter.group, a.filter.mask);
  else bullet_->world.addCollisionObject(a.object.get(), a.filter.group, a.filter.mask);
  a.inWorld = true;
}

void PhysicsWorld::RefreshFilter(Actor3D& a) {
  if (!a.inWorld || FilterOf(a) == a.filter) return;
  RemoveFromWorld(a);
  AddToWorld(a);
}

void PhysicsWorld::RemoveFromWorld(Actor3D& a) {
  if (!a.inWorld) return;
  bullet_->world.removeCollisionObject(a.object.get());
  a.inWorld = false;
}

// --- bodies and colliders entering and leaving ---

void PhysicsWorld::AddBody(Rigidbody& rb) {
  auto actor = std::make_unique<Actor3D>();
  actor->owner = &rb;
  actor->body = &rb;
  actor->compound = std::make_unique<btCompoundShape>();
  actor->object =
      std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, actor->compound.get()));
  actor->object->setUserPointer(actor.get());
  actor->object->setFriction(kObjectFriction);
  actor->rigid()->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
  actor->rigid()->setFlags(actor->rigid()->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rb.actor_ = std::move(actor);
  rb.world_ = this;
  bodies_.push_back(&rb);
  ApplySettings(rb);
  // Colliders below it that were static or on an outer body now belong to it.
  std::vector<Collider*> below;
  rb.gameObject().GetComponentsInChildren(below);
  RehomeColliders(below);
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
  RemoveFromWorld(*rb.actor_);
  std::vector<Collider*> orphans;
  for (Collider* c : colliders_)
    if (c->attached_ == &rb) {
      c->attached_ = nullptr;
      c->built_ = false;
      orphans.push_back(c);
    }
  rb.actor_.reset();
  rb.world_ = nullptr;
  std::erase(bodies_, &rb);
  RehomeColliders(orphans);
}

void PhysicsWorld::AddCollider(Collider& c) {
  c.world_ = this;
  colliders_.push_back(&c);
  SyncCollider(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  DetachCollider(c);
  c.shape_.reset();
  c.world_ = nullptr;
  std::erase(colliders_, &c);
}

// Takes the collider's shape out of Bullet: from its body's compound (which
// is rebuilt without it) or with its own static object.
void PhysicsWorld::DetachCollider(Collider& c) {
  if (Rigidbody* rb = std::exchange(c.attached_, nullptr)) {
    RemoveFromWorld(*rb->actor_);
    RebuildBody(*rb);
  }
  if (c.actor_) {
    RemoveFromWorld(*c.actor_);
    c.actor_.reset();
  }
  c.built_ = false;
}

// Colliders whose body came or went find their place again, except those
// about to leave themselves (their object is being deactivated).
void PhysicsWorld::RehomeColliders(const std::vector<Collider*>& colliders) {
  for (Collider* c : colliders)
    if (c->world_ == this && c->isActiveAndEnabled()) SyncCollider(*c);
}

Rigidbody* PhysicsWorld::FindBody(const Collider& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->world_ == this) return rb;
  return nullptr;
}

// --- settings, shapes and transforms ---

void PhysicsWorld::UpdateBody(Rigidbody& rb) {
  if (rb.CurrentSettings() != rb.applied_) ApplySettings(rb);
  const std::vector<Collider*> parts = rb.actor_->colliders;  // a rebuild replaces the list
  for (Collider* c : parts) SyncCollider(*c);
}

void PhysicsWorld::ApplySettings(Rigidbody& rb) {
  rb.applied_ = rb.CurrentSettings();
  btRigidBody* body = rb.actor_->rigid();
  using RC = RigidbodyConstraints;
  body->setLinearFactor(Factors(rb.constraints, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ));
  body->setAngularFactor(Factors(rb.constraints, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ));
  RebuildBody(rb);
}

// Makes the body's compound from the colliders attached to it, with its
// mass properties and flags, and puts it (back) into the world.
void PhysicsWorld::RebuildBody(Rigidbody& rb) {
  Actor3D& a = *rb.actor_;
  RemoveFromWorld(a);
  a.colliders.clear();
  for (Collider* c : colliders_)
    if (c->attached_ == &rb && c->shape_) a.colliders.push_back(c);
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(a.colliders.size()));
  for (Collider* c : a.colliders) compound->addChildShape(ToBt(c->builtRotation_, c->builtPosition_), c->shape_.get());

  btRigidBody* body = a.rigid();
  a.kinematic = rb.isKinematic;
  a.dynamic = !rb.isKinematic;
  btVector3 inertia(0, 0, 0);
  a.principal =
      a.dynamic ? SpreadMass(*compound, a.colliders, std::max(rb.mass, kMinMass), inertia) : btTransform::getIdentity();
  body->setCollisionShape(compound.get());
  a.compound = std::move(compound);
  body->setMassProps(a.dynamic ? std::max(rb.mass, kMinMass) : 0, inertia);
  body->updateInertiaTensor();
  if (a.kinematic) {
    // Zero mass made it static; kinematic bodies are moved, and saved each step.
    body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
  } else {
    body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    body->forceActivationState(ACTIVE_TAG);
  }
  PlaceBody(rb);
  AddToWorld(a);
}

// Puts the body where its object is (a jump: no velocity from the move).
void PhysicsWorld::PlaceBody(Rigidbody& rb) {
  Actor3D& a = *rb.actor_;
  const btTransform pose = ObjectFrame(rb.transform()) * a.principal;
  a.rigid()->setWorldTransform(pose);
  a.rigid()->setInterpolationWorldTransform(pose);
  a.written = pose;
  rb.syncedVersion_ = rb.transform().version();
  if (a.inWorld) bullet_->world.updateSingleAabb(a.object.get());
}

void PhysicsWorld::SyncTransforms() {
  for (Rigidbody* rb : bodies_) SyncBody(*rb);
  for (Collider* c : colliders_) SyncCollider(*c);
  // Layers, the layer matrix or trigger flags may have changed.
  for (Rigidbody* rb : bodies_) RefreshFilter(*rb->actor_);
  for (Collider* c : colliders_)
    if (c->actor_) RefreshFilter(*c->actor_);
}

void PhysicsWorld::SyncBody(Rigidbody& rb) {
  if (rb.CurrentSettings() != rb.applied_) ApplySettings(rb);
  const Transform& t = rb.transform();
  if (t.version() == rb.syncedVersion_) return;
  Actor3D& a = *rb.actor_;
  if (a.kinematic) {
    // Bullet gives a kinematic body the velocity that takes it from its
    // last pose to this one over the step, so it pushes what it meets.
    a.rigid()->setWorldTransform(ObjectFrame(t) * a.principal);
    rb.syncedVersion_ = t.version();
  } else {
    PlaceBody(rb);
    a.rigid()->activate(true);
  }
}

void PhysicsWorld::SyncCollider(Collider& c) {
  Rigidbody* rb = FindBody(c);
  if (!rb) return SyncStaticCollider(c);
  const Transform& bodyT = rb->transform();
  const Mat4 inBody = glm::scale(Mat4(1), bodyT.lossyScale()) * RelativeMatrix(c.transform(), bodyT);
  const Vec3 position(inBody * Vec4(c.ShapeCenter(), 1));
  const Quat rotation = RelativeRotation(c.transform(), bodyT);
  const Vec3 scale = c.transform().lossyScale();
  if (c.built_ && c.attached_ == rb && !c.ShapeSettingsChanged() && scale == c.builtScale_ &&
      position == c.builtPosition_ && rotation == c.builtRotation_)
    return;
  if (c.attached_ != rb) DetachCollider(c);
  RemoveFromWorld(*rb->actor_);
  BuildShape(c, scale, /*onBody=*/true);
  c.builtPosition_ = position;
  c.builtRotation_ = rotation;
  c.attached_ = rb;
  RebuildBody(*rb);
}

// A collider without a body has a static object of its own at its object's place.
void PhysicsWorld::SyncStaticCollider(Collider& c) {
  const Transform& t = c.transform();
  const Vec3 scale = t.lossyScale();
  const bool rebuild = !c.built_ || c.attached_ || !c.actor_ || c.ShapeSettingsChanged() || scale != c.builtScale_;
  if (!rebuild) {
    if (t.version() == c.syncedVersion_) return;
    c.actor_->object->setWorldTransform(ToBt(t.rotation(), t.TransformPoint(c.ShapeCenter())));
    bullet_->world.updateSingleAabb(c.actor_->object.get());
    c.syncedVersion_ = t.version();
    return;
  }
  DetachCollider(c);
  BuildShape(c, scale, /*onBody=*/false);
  c.syncedVersion_ = t.version();
  if (!c.shape_) return;
  auto actor = std::make_unique<Actor3D>();
  actor->owner = &c;
  actor->colliders = {&c};
  actor->object = std::make_unique<btCollisionObject>();
  actor->object->setCollisionShape(c.shape_.get());
  actor->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  actor->object->setWorldTransform(ToBt(t.rotation(), t.TransformPoint(c.ShapeCenter())));
  actor->object->setUserPointer(actor.get());
  actor->object->setFriction(kObjectFriction);
  c.actor_ = std::move(actor);
  AddToWorld(*c.actor_);
}

// Only while no Bullet object holds the collider's old shape.
void PhysicsWorld::BuildShape(Collider& c, const Vec3& scale, bool onBody) {
  c.shape_.reset();
  c.shape_ = c.CreateShape(scale, onBody);
  c.RememberShapeSettings();
  c.builtScale_ = scale;
  c.builtConvex_ = onBody;
  c.built_ = true;
}

// --- stepping ---

void PhysicsWorld::FixedStep(float dt) {
  if (autoSimulation_) Step(dt);
}

void PhysicsWorld::Step(float dt) {
  if (dt <= 0) return;
  SyncTransforms();
  for (Rigidbody* rb : bodies_) PrepareStep(*rb, dt);
  // One step of exactly dt: no sub-stepping, no interpolation.
  bullet_->world.stepSimulation(dt, 0, dt);
  for (Rigidbody* rb : bodies_) WriteTransform(*rb);
  SendContactEvents();
}

void PhysicsWorld::PrepareStep(Rigidbody& rb, float dt) {
  Actor3D& a = *rb.actor_;
  if (!a.dynamic) return;
  btRigidBody* body = a.rigid();
  body->setGravity(rb.useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
  body->setDamping(Damping(rb.drag, dt), Damping(rb.angularDrag, dt));
  if (rb.angularAcceleration_ != Vec3(0)) {
    body->setAngularVelocity(body->getAngularVelocity() +
                             ToBt(rb.angularAcceleration_ * dt) * body->getAngularFactor());
    rb.angularAcceleration_ = Vec3(0);
  }
}

void PhysicsWorld::WriteTransform(Rigidbody& rb) {
  Actor3D& a = *rb.actor_;
  const btTransform& pose = a.rigid()->getWorldTransform();
  if (!a.dynamic || pose == a.written) return;
  const btTransform frame = pose * a.principal.inverse();
  Transform& t = rb.transform();
  t.SetPosition(ToVec3(frame.getOrigin()));
  t.SetRotation(ToQuat(frame.getRotation()));
  a.written = pose;
  rb.syncedVersion_ = t.version();
}

}  // namespace engine
