/*
 * Turns and moves the saw each update, keeping the returned angle for the next one.
 */
#include "games/drawescape/Saw.h"

#include "games/props/SawMotion.h"

namespace DrawEscapseGame {

void Saw::UpdateGame(float dt) {
  engine::Transform& saw = movigObject ? *movigObject : transform();
  zOffset = TurnAndMoveSaw(saw, movingComponent.Get(), rotateSpeed, zOffset, dt);
}

}  // namespace DrawEscapseGame
