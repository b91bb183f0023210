#pragma once
// The ball: thrown by the game, it passes through everything while it
// rises (its collider is off) and collides from the frame it starts to
// fall. Entering the basket's trigger (layer "EndPoint") tells the game;
// a dead zone's (layer "DeadZone") loses the level.
//
// Scene set-up: a dynamic Rigidbody2D and a CircleCollider2D on the ball's
// object, which starts inactive.
#include "engine/core/math.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "games/basketdraw/GameItem.h"

namespace BasketDrawGame {

class BallItem : public GameItem {
 public:
  static constexpr const char* END_POINT_LAYER = "EndPoint";
  static constexpr const char* DEAD_ZONE_LAYER = "DeadZone";

  engine::Ref<engine::Rigidbody2D> rig2D;
  engine::Ref<engine::CircleCollider2D> circleCollider;
  int endPointLayer = -1, deadZoneLayer = -1;
  engine::Vec3 lastPosition{0};

  // Finds the body and collider, turns the collider off, resolves the layers.
  void Awake() override;
  // While the collider is off: turns it on once the ball is lower than last frame.
  void UpdateGame(float dt) override;
  // Stops the ball, then adds `force` (newtons, over the next physics step).
  void AddForce(engine::Vec2 force);
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace BasketDrawGame
