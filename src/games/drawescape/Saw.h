#pragma once
// A spinning saw: turns about the depth axis every frame and, with a
// waypoint path, rides along it. Its trigger collider lies on the
// "DeadZone" layer, so a walker touching it is lost. A moving saw needs a
// kinematic body for its trigger to meet the static terrain's walkers
// wherever it goes.
#include "engine/core/transform.h"
#include "games/drawescape/GameItem.h"
#include "games/props/MovingObject.h"

namespace DrawEscapseGame {

class Saw : public GameItem {
 public:
  engine::Ref<MovingObject> movingComponent;   // optional path
  engine::Ref<engine::Transform> movigObject;  // the moved and turned transform; its own when absent
  float rotateSpeed = -200;                    // degrees per second
  float zOffset = 0;                           // current angle, degrees

  void UpdateGame(float dt) override;
};

}  // namespace DrawEscapseGame
