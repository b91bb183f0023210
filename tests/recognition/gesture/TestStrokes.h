#pragma once
// Small hand-made strokes for the recognizer tests.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>

#include <cmath>
#include <vector>

namespace gesture_test {

using Stroke = std::vector<glm::vec2>;

// The corners joined by straight segments, `perSegment` points each.
inline Stroke Polyline(const std::vector<glm::vec2>& corners, int perSegment = 10) {
  Stroke stroke{corners.front()};
  for (size_t i = 1; i < corners.size(); ++i) {
    for (int k = 1; k <= perSegment; ++k) {
      stroke.push_back(glm::mix(corners[i - 1], corners[i], static_cast<float>(k) / perSegment));
    }
  }
  return stroke;
}

// A full circle of `count` points starting at angle 0, counter-clockwise
// unless `clockwise`.
inline Stroke Circle(float radius, int count, bool clockwise) {
  Stroke stroke;
  for (int k = 0; k <= count; ++k) {
    const float a = 6.2831853f * k / count * (clockwise ? -1.0f : 1.0f);
    stroke.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return stroke;
}

inline Stroke Reversed(Stroke stroke) { return {stroke.rbegin(), stroke.rend()}; }

// Every point moved by (dx, dy) and scaled by `scale` about the origin.
inline Stroke Moved(Stroke stroke, float scale, glm::vec2 offset) {
  for (glm::vec2& p : stroke) p = p * scale + offset;
  return stroke;
}

}  // namespace gesture_test
