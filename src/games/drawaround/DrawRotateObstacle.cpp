/*
 * Turns an object from a start angle plus an accumulated rotation, on the engine's frame time
 * rather than the game's update.
 */
#include "games/drawaround/DrawRotateObstacle.h"

#include "engine/core/time.h"
#include "games/drawaround/Bounce.h"
#include "input/Geometry.h"

namespace DrawAround {

// Called again at begin, this makes the angle reached by then the new centre: started at 10 and
// turned by 20, it swings about 30.
void DrawRotateObstacle::TakeStart() {
  startAngle = rotateObject ? rotateObject->localEulerAngles().z : 0;
  rotation = 0;
}

// The obstacle turns from the scene's first frame, before the game begins it.
void DrawRotateObstacle::Awake() {
  DrawObstacle::Awake();
  TakeStart();
}

void DrawRotateObstacle::BeginGame() {
  DrawObstacle::BeginGame();
  TakeStart();
}

void DrawRotateObstacle::Update() {
  if (!rotateObject) return;
  const float step = speed * engine::Time::deltaTime();
  if (limitAngle > 0) {
    rotation += step;
    ReflectWithin(rotation, speed, -limitAngle, limitAngle);
  } else {
    rotation = Lumetta::Utils::ClampAngle(rotation + step);
  }
  // Read back first so that x and y keep their values.
  engine::Vec3 euler = rotateObject->localEulerAngles();
  euler.z = startAngle + rotation;
  rotateObject->SetLocalEulerAngles(euler);
}

}  // namespace DrawAround
