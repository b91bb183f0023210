/*
 * Drives the hub's rigid body: ForceRotate gives it a spin for a new shape, leg contacts add more,
 * and reaching the end point slows it and reports the win to the Game. Without a Rigidbody on the
 * object all three do nothing.
 */
#include "games/legspin/Legs.h"

#include "engine/core/layers.h"
#include "games/legspin/Game.h"

namespace LegSpinGame {

void Legs::Awake() {
  GameItem::Awake();
  rigBody = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  endPointLayer = engine::LayerMask::NameToLayer("EndPoint");
  characterLayer = engine::LayerMask::NameToLayer("Character");
}

void Legs::ForceRotate(bool isResetVelocity) {
  if (!rigBody) return;
  if (isResetVelocity) {
    // A kinematic body ignores torque, so it is made dynamic before the spin is added.
    if (rigBody->isKinematic) rigBody->isKinematic = false;
    rigBody->SetVelocity(engine::Vec3(0));
  }
  rigBody->AddTorque(engine::Vec3(0, 0, 1) * rotationSpeed, engine::ForceMode::VelocityChange);
}

void Legs::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.contactCount() == 0 || !rigBody) return;
  // One contact from the middle stands for the whole collision: of 3, index 1.
  const engine::ContactPoint& middle = collision.GetContact(collision.contactCount() / 2);
  if (middle.thisCollider && middle.thisCollider->gameObject().layer == characterLayer)
    rigBody->AddTorque(engine::Vec3(0, 0, 1) * rotationSpeed, engine::ForceMode::Acceleration);
}

void Legs::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer != endPointLayer || !rigBody) return;
  rigBody->angularDrag = FINISH_ANGULAR_DRAG;
  rigBody->SetVelocity(engine::Vec3(0));
  if (game) game->TriggerWin();
}

}  // namespace LegSpinGame
