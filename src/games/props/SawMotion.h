#pragma once
// The motion every saw of the drawn-physics games shares: it spins about
// the depth axis at a fixed speed and, when it has a waypoint path, rides
// along it. Each game keeps its own Saw item (its fields and what a touch
// does) and calls this once a frame.
#include "engine/core/transform.h"
#include "games/props/MovingObject.h"

// Advances `zOffset` (degrees) by `rotateSpeed` (degrees per second) × `dt`,
// wrapped into [0, 360), turns `saw` to that angle about the depth axis and,
// with a `path`, moves it to the path's position for `dt`. Returns the new angle.
float TurnAndMoveSaw(engine::Transform& saw, MovingObject* path, float rotateSpeed, float zOffset, float dt);
