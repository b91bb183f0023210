/*
 * No angle is kept here, so the caller must store the returned one and pass it in next frame.
 */
#include "games/props/SawMotion.h"

#include "engine/core/damping.h"

float TurnAndMoveSaw(engine::Transform& saw, MovingObject* path, float rotateSpeed, float zOffset, float dt) {
  zOffset = engine::Repeat(zOffset + rotateSpeed * dt, 360.0f);
  // Rounding can turn a tiny negative angle into exactly 360, which the half-open range excludes.
  if (zOffset >= 360.0f) zOffset = 0;
  saw.SetEulerAngles({0, 0, zOffset});
  if (path) saw.SetPosition(path->GetPosition(dt, saw.position()));
  return zOffset;
}
