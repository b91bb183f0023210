#pragma once
// Points along the ideal shapes, for the tools and tests that draw a shape
// as a clean stroke (the bot strokes of the gesture levels).
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "GestureShapes.h"

namespace gesturegen {

// `count` (at least 2) points evenly spaced along a dense path, both ends included.
std::vector<glm::vec2> EvenlySpaced(const std::vector<glm::vec2>& path, int count);

// The first way of drawing the shape `name` in `shapes`; throws
// std::logic_error when there is none.
const ShapeVariant& FirstVariant(const std::vector<Shape>& shapes, const std::string& name);

}  // namespace gesturegen
