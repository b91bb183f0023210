/*
 * Slides a monkey along its own copy of the rope, one leg at a time. StartMovingTo sets it off,
 * UpdatePosition steps it and calls NextPosition at a leg's end. isActive marks a monkey that is
 * sliding; arrival and a hit both clear it and report to the game.
 */
#include "games/ropeslide/Monkey.h"

#include "engine/core/layers.h"
#include "engine/physics2d/collider2d.h"
#include "games/ropeslide/Game.h"

namespace RopeSlide {

void Monkey::Awake() {
  GameItem::Awake();
  if (!rig2D) rig2D = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
  layerCollider = engine::LayerMask::NameToLayer("Collider");
}

void Monkey::StartMovingTo(const std::vector<engine::Vec3>& rope) {
  positions = rope;
  // NextPosition steps this to 1 at once, so the first leg runs from point 0 to point 1.
  nextPosIndex = 0;
  NextPosition();
  Trigger("action");
  isActive = true;
}

void Monkey::NextPosition() {
  ++nextPosIndex;
  if (nextPosIndex >= static_cast<int>(positions.size())) {
    if (OnReachTargetPosition) OnReachTargetPosition(*this);
    Trigger("victory");
    isActive = false;
    return;
  }
  oldPos = positions[nextPosIndex - 1];
  nextPos = positions[nextPosIndex];
  distance = glm::distance(oldPos, nextPos);
  direction = distance > 0 ? (nextPos - oldPos) / distance : engine::Vec3(0);
  offsetPos = oldPos;
  transform().SetPosition(offsetPos);
}

void Monkey::UpdatePosition(float dt) {
  if (!isActive) return;
  offsetPos += direction * dt * speed;
  transform().SetPosition(offsetPos);
  const float travelled = glm::distance(offsetPos, oldPos);
  if (travelled > distance) {
    // With a leg of 1.0 and steps of 0.4, the third step reaches 1.2 and is taken back by 0.2.
    offsetPos -= direction * (travelled - distance);
    transform().SetPosition(offsetPos);
    NextPosition();
  }
}

void Monkey::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!isActive || other.gameObject().layer != layerCollider) return;
  // Cleared first, so a second contact during the fall is not counted as another hit.
  isActive = false;
  if (rig2D) {
    rig2D->bodyType = engine::RigidbodyType2D::Dynamic;
    const engine::Vec3 away = transform().position() - other.transform().position();
    rig2D->AddForce(engine::Vec2(away.x, away.y) * force);
  }
  if (animator) animator->speed = 0;
  if (game) game->OnMonkeyHitObstacle(*this);
}

void Monkey::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

}  // namespace RopeSlide
