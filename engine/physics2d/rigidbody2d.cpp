/*
 * Forwards the component's calls to its Box2D body. Getters read the body directly and fall back
 * to the transform or zero without one; calls that change state go through Live() first, and do
 * nothing without a body. Angles are degrees for callers and radians in Box2D.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/physics2d/box2d_math.h"
#include "engine/physics2d/physics_world2d.h"

namespace engine {

void Rigidbody2D::OnEnable() {
  if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->AddBody(*this);
  else PhysicsWorld2D::ReportMissing();
}

void Rigidbody2D::OnDisable() {
  // world_ is null when OnEnable found no world, and then there is nothing to leave.
  if (world_) world_->RemoveBody(*this);
}

// Pending settings are applied before the body is returned, so setting bodyType to Dynamic and
// calling AddForce right after passes its type check.
b2Body* Rigidbody2D::Live() {
  if (body_) world_->UpdateBody(*this);
  return body_;
}

Vec2 Rigidbody2D::position() const { return body_ ? ToVec2(body_->GetPosition()) : Vec2(transform().position()); }

float Rigidbody2D::rotation() const {
  return glm::degrees(body_ ? body_->GetAngle() : AngleAboutZ(transform().rotation()));
}

Vec2 Rigidbody2D::velocity() const { return body_ ? ToVec2(body_->GetLinearVelocity()) : Vec2(0); }

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (b2Body* b = Live()) b->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const { return body_ ? glm::degrees(body_->GetAngularVelocity()) : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (b2Body* b = Live()) b->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  b2Body* b = Live();
  if (!b || b->GetType() != b2_dynamicBody) return;
  switch (mode) {
    case ForceMode2D::Force: b->ApplyForceToCenter(ToB2(force), true); break;
    case ForceMode2D::Impulse: b->ApplyLinearImpulseToCenter(ToB2(force), true); break;
    case ForceMode2D::VelocityChange:
      b->SetLinearVelocity(b->GetLinearVelocity() + ToB2(force));
      // SetLinearVelocity wakes a body only for a non-zero velocity; this wakes it whatever the
      // sum.
      b->SetAwake(true);
      break;
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* b = Live();
  // The fixed-rotation test matters for VelocityChange, which would otherwise turn a frozen body
  // because it bypasses inertia.
  if (!b || b->GetType() != b2_dynamicBody || b->IsFixedRotation()) return;
  switch (mode) {
    case ForceMode2D::Force: b->ApplyTorque(torque, true); break;
    case ForceMode2D::Impulse: b->ApplyAngularImpulse(torque, true); break;
    case ForceMode2D::VelocityChange:
      b->SetAngularVelocity(b->GetAngularVelocity() + glm::radians(torque));
      b->SetAwake(true);
      break;
  }
}

// Only records the target for the next step; a second call before then replaces the first.
void Rigidbody2D::MovePosition(Vec2 position) {
  if (!Live()) return;
  hasTargetPosition_ = true;
  targetPosition_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!Live()) return;
  hasTargetAngle_ = true;
  targetAngle_ = glm::radians(degrees);
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

// Box2D also clears the body's velocities and pending forces when it is put to sleep.
void Rigidbody2D::Sleep() {
  if (b2Body* b = Live()) b->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (b2Body* b = Live()) b->SetAwake(true);
}

}  // namespace engine
