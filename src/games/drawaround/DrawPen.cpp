/*
 * Game moves, lowers and lifts this pen, then polls isUp to learn when a lowering or lift has
 * finished. That flag changes in the two Finish calls, which come from the animation or, without
 * an animator, straight from GoDown and GoUp.
 */
#include "games/drawaround/DrawPen.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "games/drawaround/Game.h"

namespace DrawAround {

void DrawPen::Awake() {
  GameItem::Awake();
  cachedTransform = engine::Ref<engine::Transform>(&transform());
  colliderLayer = engine::LayerMask::NameToLayer("Collider");
  SetColliderEnabled(false);  // up until lowered, also before the level begins
}

void DrawPen::BeginGame() {
  GameItem::BeginGame();
  isUp = true;
  hasHit = false;
  SetColliderEnabled(false);
}

void DrawPen::SetPosition(engine::Vec2 pos) {
  if (cachedTransform) cachedTransform->SetLocalPosition(engine::Vec3(pos, 0));
}

engine::Vec2 DrawPen::GetPosition() const {
  return cachedTransform ? engine::Vec2(cachedTransform->localPosition()) : engine::Vec2(0);
}

void DrawPen::GoDown() {
  if (animator) animator->SetTrigger("down");
  else FinishGoDown();
}

// The collider comes on only here, so a pen still on its way down cannot hit an obstacle.
void DrawPen::FinishGoDown() {
  SetColliderEnabled(true);
  isUp = false;
}

// The collider goes at once: a lifting pen can no longer hit anything.
void DrawPen::GoUp() {
  SetColliderEnabled(false);
  if (animator) animator->SetTrigger("up");
  else FinishGoUp();
}

void DrawPen::FinishGoUp() { isUp = true; }

void DrawPen::OnTriggerEnter2D(engine::Collider2D& other) {
  // After the first hit hasHit blocks further losses until BeginGame; a negative colliderLayer
  // matches nothing.
  if (hasHit || colliderLayer < 0 || other.gameObject().layer != colliderLayer) return;
  hasHit = true;
  SetLose();
}

void DrawPen::SetColliderEnabled(bool value) {
  if (bodyCollider) bodyCollider->SetEnabled(value);
}

}  // namespace DrawAround
