/*
 * Turns the saw each frame through TurnAndMoveSaw and keeps the returned angle for the next.
 */
#include "games/ropeslide/Saw.h"

#include "games/props/SawMotion.h"

namespace RopeSlide {

void Saw::UpdateGame(float dt) {
  engine::Transform& moved = movigObject ? *movigObject : transform();
  zOffset = TurnAndMoveSaw(moved, movingComponent.Get(), rotateSpeed, zOffset, dt);
}

}  // namespace RopeSlide
