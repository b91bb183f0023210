/*
 * Stretches an object's x scale between two multiples of its scale at begin.
 */
#include "games/drawaround/DrawScaleObstacle.h"

#include "games/drawaround/Bounce.h"

namespace DrawAround {

void DrawScaleObstacle::BeginGame() {
  GameItem::BeginGame();
  baseScale = scaleObject ? scaleObject->localScale().x : 1;
  curScale = 1;
}

void DrawScaleObstacle::UpdateGame(float dt) {
  if (!scaleObject) return;
  curScale += speed * dt;
  ReflectWithin(curScale, speed, minScale, maxScale);
  engine::Vec3 scale = scaleObject->localScale();
  // With baseScale 2 and limits 0.5 and 1, x runs between 1 and 2.
  scale.x = baseScale * curScale;
  scaleObject->SetLocalScale(scale);
}

}  // namespace DrawAround
