/*
 * Slides an object to and fro on a straight line fixed at begin, each time placing it from the
 * start point plus a signed offset.
 */
#include "games/drawaround/DrawMoveObstacle.h"

#include <cmath>

#include "games/drawaround/Bounce.h"

namespace DrawAround {

void DrawMoveObstacle::BeginGame() {
  DrawObstacle::BeginGame();
  if (!moveObject) return;
  startPosition = engine::Vec2(moveObject->localPosition());
  // The factor is pi/180: a z angle of 90 degrees gives the direction (0, 1).
  const float theta = moveObject->localEulerAngles().z * 0.017453292f;
  moveDirection = {std::cos(theta), std::sin(theta)};
  moveDistance = 0;
}

void DrawMoveObstacle::UpdateGame(float dt) {
  if (!moveObject) return;
  moveDistance += speed * dt;
  const Wall wall = ReflectWithin(moveDistance, speed, -limitDistance, limitDistance);
  if (isFlip && wall != Wall::NONE) {
    engine::Vec3 scale = moveObject->localScale();
    // The sign comes from the wall alone, so the size is kept.
    scale.x = wall == Wall::HIGH ? -std::abs(scale.x) : std::abs(scale.x);
    moveObject->SetLocalScale(scale);
  }
  moveObject->SetLocalPosition(engine::Vec3(startPosition + moveDirection * moveDistance, 0));
}

}  // namespace DrawAround
