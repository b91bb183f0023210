#pragma once
// Where a descendant sits in the frame of one of its ancestors, worked out
// from the local positions, rotations and scales between them. Unlike a
// product of world matrices, the result does not change by rounding when
// the ancestor moves, so physics can tell a real move of a part of a body
// from the body moving.
#include "engine/core/math.h"

namespace engine {

class Transform;

// The product of the local matrices from below `ancestor` down to
// `descendant` (identity when they are the same). `ancestor` must be an
// ancestor of `descendant` or the same transform.
Mat4 RelativeMatrix(const Transform& descendant, const Transform& ancestor);
// The product of the local rotations on the same path.
Quat RelativeRotation(const Transform& descendant, const Transform& ancestor);

}  // namespace engine
