#pragma once
// An obstacle that slides back and forth along its own x axis (its local
// rotation about z at begin), `limitDistance` either side of where it began.
// With `isFlip` it faces where it goes: its local x scale is negative after
// a bounce at +limitDistance and positive after one at −limitDistance.
#include "engine/core/transform.h"
#include "games/drawaround/DrawObstacle.h"

namespace DrawAround {

class DrawMoveObstacle : public DrawObstacle {
 public:
  // --- scene settings ---
  engine::Ref<engine::Transform> moveObject;
  float speed = 1;          // world units per second; the sign is the first direction
  float limitDistance = 1;  // world units either side of the start; 0 or less: it stays
  bool isFlip = false;

  // --- state ---
  engine::Vec2 startPosition{0};
  engine::Vec2 moveDirection{1, 0};
  float moveDistance = 0;  // signed, along moveDirection

  void BeginGame() override;
  void UpdateGame(float dt) override;
};

}  // namespace DrawAround
