/*
 * Samples points along a shape's path at equal arc-length steps, and finds a shape's first variant
 * by name.
 */
#include "ShapePoints.h"

#include <algorithm>
#include <stdexcept>

namespace gesturegen {

std::vector<glm::vec2> EvenlySpaced(const std::vector<glm::vec2>& path, int count) {
  // lengths[i] is the distance along the path to point i, so path needs at least two points.
  std::vector<float> lengths{0};
  for (size_t i = 1; i < path.size(); ++i) lengths.push_back(lengths.back() + glm::distance(path[i - 1], path[i]));
  std::vector<glm::vec2> points;
  // Targets only grow with k, so segment never moves back. With lengths 0, 1, 4 and count 3, the
  // middle target 2 lies in segment 2 at f = 1/3.
  size_t segment = 1;
  for (int k = 0; k < count; ++k) {
    const float at = lengths.back() * static_cast<float>(k) / static_cast<float>(count - 1);
    while (segment + 1 < path.size() && lengths[segment] < at) ++segment;
    const float span = lengths[segment] - lengths[segment - 1];
    // Repeated points give a span of zero; f = 0 then avoids dividing by it.
    const float f = span > 0 ? (at - lengths[segment - 1]) / span : 0;
    points.push_back(glm::mix(path[segment - 1], path[segment], std::clamp(f, 0.0f, 1.0f)));
  }
  return points;
}

const ShapeVariant& FirstVariant(const std::vector<Shape>& shapes, const std::string& name) {
  for (const Shape& shape : shapes)
    if (shape.name == name && !shape.variants.empty()) return shape.variants.front();
  throw std::logic_error("no shape named " + name);
}

}  // namespace gesturegen
