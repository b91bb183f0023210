#pragma once
// A spinning saw that knocks monkeys off the rope; its collider is on the
// "Collider" layer. It may ride a waypoint path.
#include "engine/core/transform.h"
#include "games/props/MovingObject.h"
#include "games/ropeslide/GameItem.h"

namespace RopeSlide {

class Saw : public GameItem {
 public:
  engine::Ref<MovingObject> movingComponent;   // optional path
  engine::Ref<engine::Transform> movigObject;  // what turns and moves; this object when not set
  float rotateSpeed = -200;                    // degrees per second
  float zOffset = 0;                           // current angle, degrees

  void UpdateGame(float dt) override;
};

}  // namespace RopeSlide
