#pragma once
// Keeps the camera on the climber: each frame after the updates it moves
// part of the way towards the target's x and y plus an offset, keeping z.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace LegSpinGame {

class CameraFollow : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vec3 offset{0};  // world units added to the target's position
  float smoothing = 4;     // share of the distance closed per second (1 − e^(−smoothing·dt))

  void Start() override;
  void LateUpdate() override;

 private:
  void MoveTowards(float share);
};

}  // namespace LegSpinGame
