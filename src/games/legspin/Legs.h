#pragma once
// The spinning hub: it carries the rigid body; the legs are its children.
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "games/legspin/GameItem.h"

namespace LegSpinGame {

class Legs : public GameItem {
 public:
  static constexpr float FINISH_ANGULAR_DRAG = 5;

  engine::Ref<engine::Rigidbody> rigBody;
  float rotationSpeed = 1;  // radians per second added about +z per spin-up
  int endPointLayer = -1;
  int characterLayer = -1;

  void Awake() override;
  // Spins up: optionally stops the body first (and makes it dynamic).
  void ForceRotate(bool isResetVelocity);
  void SetRotateSpeed(float speed) { rotationSpeed = speed; }

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace LegSpinGame
