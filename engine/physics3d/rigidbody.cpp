/*
 * Connects a body component to the Bullet object that simulates it. Enabling joins the world and
 * disabling leaves it; in between, calls that change motion first bring the Bullet body up to
 * date, then act on it only if it is dynamic. Plain reads skip that update and fall back to the
 * transform, or to zero velocity, when there is no Bullet body.
 */
#include "engine/physics3d/rigidbody.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/actor3d.h"
#include "engine/physics3d/bullet_math.h"
#include "engine/physics3d/physics_world.h"

namespace engine {

// Both are defined here, where Actor3D is complete: the unique_ptr member needs the full type to
// delete it.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->AddBody(*this);
  else PhysicsWorld::ReportMissing();
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}

// Updating first lets a field set just before the call, such as mass, count for that call. Null
// outside a world, which callers must handle.
Actor3D* Rigidbody::Live() {
  if (actor_) world_->UpdateBody(*this);
  return actor_.get();
}

// A state call that changes motion: dynamic bodies only, woken up.
static btRigidBody* Movable(Actor3D* actor) {
  if (!actor || !actor->dynamic) return nullptr;
  btRigidBody* body = actor->rigid();
  body->activate(true);
  return body;
}

Vec3 Rigidbody::position() const {
  if (!actor_) return transform().position();
  // Bullet's frame sits at the centre of mass, offset from the object by `principal`; multiplying
  // by the inverse gives the object's own pose back.
  return ToVec3((actor_->rigid()->getWorldTransform() * actor_->principal.inverse()).getOrigin());
}

Quat Rigidbody::rotation() const {
  if (!actor_) return transform().rotation();
  return ToQuat((actor_->rigid()->getWorldTransform() * actor_->principal.inverse()).getRotation());
}

Vec3 Rigidbody::worldCenterOfMass() const {
  if (!actor_) return transform().position();
  return ToVec3(actor_->rigid()->getCenterOfMassPosition());
}

Vec3 Rigidbody::velocity() const { return actor_ ? ToVec3(actor_->rigid()->getLinearVelocity()) : Vec3(0); }

void Rigidbody::SetVelocity(const Vec3& v) {
  // Bullet's velocity setter does not apply the per-axis factor, so it is multiplied in here; an
  // axis with factor 0 stays still.
  if (btRigidBody* b = Movable(Live())) b->setLinearVelocity(ToBt(v) * b->getLinearFactor());
}

Vec3 Rigidbody::angularVelocity() const { return actor_ ? ToVec3(actor_->rigid()->getAngularVelocity()) : Vec3(0); }

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (btRigidBody* b = Movable(Live())) b->setAngularVelocity(ToBt(w) * b->getAngularFactor());
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  btRigidBody* b = Movable(Live());
  if (!b) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    // Dividing by the inverse mass multiplies by the mass: at 2 kg, 3 m/s² becomes a force of 3 /
    // 0.5 = 6 N.
    case ForceMode::Acceleration: b->applyCentralForce(f / b->getInvMass()); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor()); break;
  }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  btRigidBody* b = Movable(Live());
  if (!b) return;
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    // Inertia ignored: the world turns it into a velocity change over the next step.
    case ForceMode::Acceleration: angularAcceleration_ += torque; break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
  }
}

void Rigidbody::MovePosition(const Vec3& position) { transform().SetPosition(position); }

void Rigidbody::MoveRotation(const Quat& rotation) { transform().SetRotation(rotation); }

bool Rigidbody::IsSleeping() const { return actor_ && actor_->rigid()->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
  if (Actor3D* a = Live(); a && a->dynamic) {
    // Cleared first, so the body does not resume its old motion when it wakes.
    a->rigid()->setLinearVelocity(btVector3(0, 0, 0));
    a->rigid()->setAngularVelocity(btVector3(0, 0, 0));
    a->rigid()->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  if (Actor3D* a = Live(); a && a->dynamic) a->rigid()->activate(true);
}

}  // namespace engine
