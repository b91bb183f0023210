#pragma once
// A basket that rides a waypoint path. Its colliders need a kinematic body
// so that they move with it.
#include "engine/core/transform.h"
#include "games/basketdraw/GameItem.h"
#include "games/props/MovingObject.h"

namespace BasketDrawGame {

class BasketItem : public GameItem {
 public:
  engine::Ref<MovingObject> movingComponent;
  engine::Ref<engine::Transform> movigObject;

  // With both set: the transform takes the path's position for this frame.
  void UpdateGame(float dt) override;
};

}  // namespace BasketDrawGame
