#pragma once
// The stroke preparation written step by step, one pass per step, as the
// recognizer first did it: the reference that the library's fused
// preparation must match bit for bit (points, angle and vector).
#include <span>

#include "recognition/gesture/StrokePreparation.h"

namespace gesture_test {

Lumetta::PreparedStroke PrepareStepwise(std::span<const glm::vec2> points, int pointCount, float referenceSize);

}  // namespace gesture_test
