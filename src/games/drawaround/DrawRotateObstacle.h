#pragma once
// An obstacle that turns about z: on and on, or back and forth within
// ±limitAngle of where it began. It turns on every frame of the scene (its
// own per-frame callback), so it also moves before the level starts and
// after it has ended.
#include "engine/core/transform.h"
#include "games/drawaround/DrawObstacle.h"

namespace DrawAround {

class DrawRotateObstacle : public DrawObstacle {
 public:
  // --- scene settings ---
  engine::Ref<engine::Transform> rotateObject;
  float speed = 90;       // degrees per second, counter-clockwise when positive
  float limitAngle = -1;  // degrees either side; 0 or less: no limit

  // --- state ---
  float startAngle = 0;  // degrees
  float rotation = 0;    // degrees turned from startAngle

  void Awake() override;
  void BeginGame() override;
  void Update() override;

 private:
  void TakeStart();
};

}  // namespace DrawAround
