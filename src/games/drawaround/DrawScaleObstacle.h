#pragma once
// An obstacle that grows and shrinks along its local x axis, between
// minScale and maxScale times its width at begin (y and z unchanged).
#include "engine/core/transform.h"
#include "games/drawaround/GameItem.h"

namespace DrawAround {

class DrawScaleObstacle : public GameItem {
 public:
  // --- scene settings ---
  engine::Ref<engine::Transform> scaleObject;
  float speed = 1;  // scale factor per second
  float minScale = 0.5f;
  float maxScale = 1;

  // --- state ---
  float baseScale = 1;  // local x scale at begin
  float curScale = 1;

  void BeginGame() override;
  void UpdateGame(float dt) override;
};

}  // namespace DrawAround
