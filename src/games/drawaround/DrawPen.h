#pragma once
// The pen that traces the shapes. It lowers and lifts through its animator
// (triggers "down" and "up"), whose clips call FinishGoDown at the end of
// lowering and FinishGoUp at the end of lifting; without an animator both
// happen at once. Its trigger collider (2D, on a kinematic body) is enabled
// only while it is down, and the first collider of the layer "Collider" it
// touches loses the level.
//
// Positions are the pen's local x, y (z = 0), compared with the shapes'
// world positions: its parent is expected at the origin, unrotated, unscaled.
#include "engine/anim/animator.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "games/drawaround/GameItem.h"

namespace DrawAround {

class DrawPen : public GameItem {
 public:
  // --- scene settings ---
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Rigidbody2D> body;
  engine::Ref<engine::Collider2D> bodyCollider;
  float moveSpeed = 6;  // world units per second while gliding between shapes
  float drawSpeed = 3;  // world units of shape per second while drawing

  // --- state ---
  engine::Ref<engine::Transform> cachedTransform;
  bool isUp = true;
  bool hasHit = false;
  int colliderLayer = -1;  // the layer "Collider"

  void SetPosition(engine::Vec2 pos);
  engine::Vec2 GetPosition() const;
  void GoDown();
  void FinishGoDown();
  void GoUp();
  void FinishGoUp();
  bool IsUp() const { return isUp; }
  bool HasHit() const { return hasHit; }

  void Awake() override;
  void BeginGame() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void SetColliderEnabled(bool value);
};

}  // namespace DrawAround
