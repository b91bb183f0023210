#pragma once
// A moving obstacle: its display rides a waypoint path (games/props
// MovingObject), turning to face where it goes when shouldTurnFace.
#include "engine/core/transform.h"
#include "games/carpath/GameItem.h"
#include "games/props/MovingObject.h"

namespace CarPathGame {

class MovingItem : public GameItem {
 public:
  engine::Ref<MovingObject> movingObject;
  engine::Ref<engine::Transform> Display;  // the part that moves (a kinematic body on "Collider")
  bool shouldTurnFace = false;

  void UpdateGame(float dt) override;
};

}  // namespace CarPathGame
